/*
 * Builds the British English word lists, one function for each of fourteen numbered topics, and
 * gathers the functions into one table. A category either spells out its own words through
 * makeWordList or returns the enUS list of the same number unchanged: 1, 3, 10, 11, 13 and 14 are
 * written here, the other eight come from enUS. An edit to one of those eight in enUS therefore
 * changes British English as well. The functions take no arguments and share no variables here.
 * The one order that carries meaning is the order inside getWords_enGB, which ties a position to a
 * topic.
 */
#include "wordlists/enGB/lists.h"

#include "wordlists/enUS/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList enGB_cat1() {
  // Written out here, so a food added to the US list does not appear in British English until it
  // is added by hand. Entries are lower-case, with a plain space inside names of two words, as in
  // "corn dog". Keep new words to that form: a capital or a hyphen would be a character that no
  // other entry in this list has.
  return makeWordList({
      U"bacon",     U"bean",     U"bean stew", U"bread",     U"brisket",    U"cake",      U"cereal",
      U"cheese",    U"chicken",  U"chips",     U"chocolate", U"cookie",     U"corn",      U"corn dog",
      U"cracker",   U"cup cake", U"egg",       U"fish",      U"fried rice", U"fries",     U"ham",
      U"hamburger", U"hot dog",  U"ice cream", U"lasagna",   U"lobster",    U"meat",      U"meatball",
      U"milk",      U"muffin",   U"olive",     U"pancake",   U"pasta",      U"pepperoni", U"pie",
      U"pizza",     U"potato",   U"rice",      U"salami",    U"salmon",     U"sashimi",   U"sausage",
      U"sfiha",     U"shrimp",   U"soup",      U"spaghetti", U"stew",       U"sushi",     U"tuna",
      U"yuca",
  });
}

// Animals
WordList enGB_cat2() { return enUS_cat2(); }

// House
WordList enGB_cat3() {
  // A word may belong to more than one category. "cup", "fork", "pillow" and "window" stand here
  // and in enGB_cat11 too, so the text of a word alone does not tell which category it came from.
  // The two lists are separate copies, and a spelling changed here has to be changed there as
  // well.
  return makeWordList({
      U"backyard", U"bed",        U"bedroom",      U"blender",    U"bookcase",  U"broom",    U"cabinet",
      U"chair",    U"chandelier", U"chimney",      U"cooker",     U"couch",     U"cup",      U"door",
      U"dryer",    U"fan",        U"fireplace",    U"food mixer", U"fork",      U"fridge",   U"kitchen",
      U"knife",    U"lampshade",  U"living room",  U"mattress",   U"microwave", U"pillow",   U"refrigerator",
      U"restroom", U"roof",       U"shower",       U"sink",       U"spoon",     U"squeegee", U"table",
      U"tv",       U"window",     U"writing desk",
  });
}

// Cities
WordList enGB_cat4() { return enUS_cat4(); }

// Body
WordList enGB_cat5() { return enUS_cat5(); }

// Sports
WordList enGB_cat6() { return enUS_cat6(); }

// Movies
WordList enGB_cat7() { return enUS_cat7(); }

// Fruits
WordList enGB_cat8() { return enUS_cat8(); }

// Brands
WordList enGB_cat9() { return enUS_cat9(); }

// Songs
WordList enGB_cat10() {
  // "hurtin' me" and "man's not hot" contain an apostrophe, the one character in this file's lists
  // that is neither a letter nor a space. Code that walks over a word has to cope with it:
  // "hurtin' me" has ten characters, of which eight are letters, one is the apostrophe and one is
  // the space.
  return makeWordList({
      U"all in my head",
      U"all night",
      U"animals",
      U"anywhere",
      U"baby",
      U"bad",
      U"bad blood",
      U"bang bang",
      U"barking",
      U"beautiful day",
      U"best song ever",
      U"black or white",
      U"blank space",
      U"boa me",
      U"boss",
      U"bouff daddy",
      U"break free",
      U"breathe",
      U"cola",
      U"dangerous woman",
      U"decline",
      U"dimelo",
      U"drag me down",
      U"dusk till dawn",
      U"feel it still",
      U"finders keepers",
      U"flashlight",
      U"golden slumbers",
      U"got to be there",
      U"gucci gang",
      U"halo",
      U"havana",
      U"heart attack",
      U"hello",
      U"how long",
      U"hurtin' me",
      U"i know you",
      U"i miss you",
      U"if i were a boy",
      U"in my head",
      U"jailhouse rock",
      U"let you down",
      U"lonely together",
      U"man's not hot",
      U"mine",
      U"my lover",
      U"my way",
      U"naked",
      U"new rules",
      U"no words",
      U"paradise",
      U"payphone",
      U"perfect",
      U"price tag",
      U"problem",
      U"river",
      U"rockstar",
      U"shake it off",
      U"silence",
      U"silent night",
      U"single ladies",
      U"skyfall",
      U"sorry",
      U"stay with me",
      U"stone cold",
      U"sweet nothing",
      U"tell me",
      U"the a team",
      U"the way",
      U"tip toe",
      U"umbrella",
      U"walk on water",
      U"we found love",
      U"who says",
      U"wildest dreams",
      U"wolves",
      U"work",
  });
}

// Objects
WordList enGB_cat11() {
  // Keep the comma after every entry. C++ joins neighbouring string literals, so without the comma
  // after "ashtray" the next line would be glued on and the list would hold one word, "ashtraybaby
  // bottle", in place of two. That still compiles. The comma after the last entry is allowed and
  // lets a line be added below it without touching the old one.
  return makeWordList({
      U"alarm clock",
      U"ashtray",
      U"baby bottle",
      U"ball",
      U"barrel",
      U"basket",
      U"bell",
      U"bidet",
      U"binder",
      U"blowpipe",
      U"book",
      U"boot",
      U"bottle",
      U"bracelet",
      U"broom",
      U"brush",
      U"bucket",
      U"cage",
      U"candle",
      U"candle holder",
      U"candlestick",
      U"canister",
      U"card",
      U"carpet",
      U"chamber pot",
      U"chandelier",
      U"chess",
      U"clip",
      U"clock",
      U"clothes line",
      U"clothespin",
      U"coffin",
      U"comb",
      U"compass",
      U"crown",
      U"crutch",
      U"cup",
      U"diaper",
      U"dish",
      U"door lock",
      U"drawer",
      U"drill",
      U"elastic",
      U"fan",
      U"fax",
      U"flashlight",
      U"flush",
      U"flute",
      U"football boots",
      U"fork",
      U"frame",
      U"funnel",
      U"glass",
      U"glasses",
      U"glove",
      U"grater",
      U"guitar",
      U"handbag",
      U"handle",
      U"harmonica",
      U"hook",
      U"horseshoe",
      U"inhaler",
      U"insecticide",
      U"iron",
      U"jacket",
      U"jar",
      U"jewelry",
      U"jigger",
      U"key",
      U"key ring",
      U"keyboard",
      U"keychain",
      U"kite",
      U"knife",
      U"lamp",
      U"lampshade",
      U"light fixture",
      U"lighter",
      U"lighthouse",
      U"locker",
      U"loom",
      U"lunch bag",
      U"machete",
      U"magazine",
      U"magnet",
      U"match",
      U"microwave",
      U"military boots",
      U"mirror",
      U"money belt",
      U"mouse",
      U"mousetrap",
      U"mug",
      U"necklace",
      U"necktie",
      U"needle",
      U"notebook",
      U"oar",
      U"oven",
      U"pacifier",
      U"padlock",
      U"pan",
      U"pencil",
      U"photograph",
      U"pillow",
      U"plunger",
      U"radio",
      U"raft",
      U"razor",
      U"recorder",
      U"rifle",
      U"rope",
      U"roulette",
      U"router",
      U"ruler",
      U"safe box",
      U"saltshaker",
      U"sandal",
      U"scarf",
      U"schoolbag",
      U"seat",
      U"shawl",
      U"ship",
      U"shoe",
      U"shorts",
      U"sink",
      U"skillet",
      U"soap dish",
      U"sock",
      U"spring",
      U"squeegee",
      U"suitcase",
      U"sunglasses",
      U"switchblade",
      U"table",
      U"tap",
      U"toothbrush",
      U"toothpick",
      U"torch",
      U"trash can",
      U"tray",
      U"trophy",
      U"tv",
      U"tyre",
      U"urn",
      U"vase",
      U"walking stick",
      U"waste container",
      U"watering can",
      U"window",
      U"writing desk",
      U"zipper",
  });
}

// Countries
WordList enGB_cat12() { return enUS_cat12(); }

// Professions
WordList enGB_cat13() {
  // Near synonyms are separate entries: "barman" and "bartender" are two strings, and an exact
  // comparison with one does not match the other. The words run alphabetically with a space
  // counted before any letter, which is why "hair stylist" comes before "hairdresser".
  return makeWordList({
      U"accountant",     U"actor",           U"administrator",  U"agronomist",
      U"architect",      U"attendant",       U"babysitter",     U"baker",
      U"bank attendant", U"barman",          U"bartender",      U"biologist",
      U"builder",        U"butcher",         U"carpenter",      U"chef",
      U"clerk",          U"concierge",       U"confectioner",   U"cook",
      U"delegate",       U"dentist",         U"designer",       U"dj",
      U"doctor",         U"dressmaker",      U"driver",         U"economist",
      U"electrician",    U"engineer",        U"firefighter",    U"garbageman",
      U"hair stylist",   U"hairdresser",     U"housekeeper",    U"inspector",
      U"investigator",   U"journalist",      U"judge",          U"lawyer",
      U"locksmith",      U"mason",           U"mathematical",   U"mechanic",
      U"nanny",          U"nutritionist",    U"packer",         U"painter",
      U"photographer",   U"physician",       U"physicist",      U"physiotherapist",
      U"pilot",          U"plumber",         U"police officer", U"programmer",
      U"psychologist",   U"scientist",       U"seamstress",     U"secretary",
      U"singer",         U"stockist",        U"teacher",        U"truck driver",
      U"waiter",         U"waste collector",
  });
}

// TV Shows
WordList enGB_cat14() {
  // Titles are stored without punctuation or capitals: "greys anatomy" has no apostrophe, "mr
  // mercedes" no full stop, and "csi" is lower-case. Text compared with an entry must be brought
  // to the same form first. A leading article is kept in "the crown" but absent from "flash" and
  // "x factor", so look under both spellings before adding a title, or it may end up in the list
  // twice.
  return makeWordList({
      U"american vandal", U"arrow",        U"black mirror",   U"bojack horseman",
      U"breaking bad",    U"broadchurch",  U"criminal minds", U"csi",
      U"detectorists",    U"doc martin",   U"doctor who",     U"downton abbey",
      U"endeavour",       U"father brown", U"flash",          U"friends",
      U"game of thrones", U"gotham",       U"greys anatomy",  U"gypsy",
      U"hell on wheels",  U"liar",         U"line of duty",   U"lucifer",
      U"luther",          U"merlin",       U"midnight texas", U"misfits",
      U"modern family",   U"mr mercedes",  U"narcos",         U"ncis",
      U"outlander",       U"ozark",        U"peaky blinders", U"penny dreadful",
      U"plebs",           U"poldark",      U"prison break",   U"ray donovan",
      U"rick and morty",  U"riverdale",    U"rome",           U"shameless",
      U"sherlock",        U"skins",        U"slasher",        U"star trek",
      U"stranger things", U"strike back",  U"suits",          U"supernatural",
      U"taboo",           U"teen wolf",    U"the a word",     U"the blacklist",
      U"the crown",       U"the deuce",    U"the fall",       U"the good place",
      U"the grand tour",  U"the it crowd", U"the last post",  U"the orville",
      U"the punisher",    U"the sinner",   U"the strain",     U"the tudors",
      U"the tunnel",      U"this is us",   U"tin star",       U"top gear",
      U"top of the lake", U"victoria",     U"vikings",        U"westworld",
      U"x factor",
  });
}

// Hands over the functions themselves, not their results: the names carry no parentheses, so
// writing the table's arguments does not build a single list. To change the words of a category,
// edit its function; the table needs no change for that.
WordTable getWords_enGB() {
  // Position stands for category: enGB_cat1 (food) comes first and enGB_cat14 (TV shows) last, the
  // same order as in the esAR and esES tables. All the functions have the same type, so swapping
  // two of them would still compile, and food words would then turn up under another topic.
  return makeWordTable({enGB_cat1, enGB_cat2, enGB_cat3, enGB_cat4, enGB_cat5, enGB_cat6, enGB_cat7,
                        enGB_cat8, enGB_cat9, enGB_cat10, enGB_cat11, enGB_cat12, enGB_cat13, enGB_cat14});
}

}  // namespace scarecrow
