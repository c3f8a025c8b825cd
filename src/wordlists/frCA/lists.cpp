/*
 * Supplies the Canadian French words, taking from France what is the same in both places. Food,
 * animals, cities, body, sports, objects, countries and professions forward to the frFR function
 * of the same number, while the other six categories have words of their own here. getWords_frCA
 * then passes the fourteen getters to makeWordTable, which sees no difference between a forwarded
 * category and a local one. Because the forwarding happens at each call, a word added to a shared
 * frFR list appears in Canada without any change here.
 */
#include "wordlists/frCA/lists.h"

#include "wordlists/frFR/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList frCA_cat1() { return frFR_cat1(); }

// Animals
WordList frCA_cat2() { return frFR_cat2(); }

// House
WordList frCA_cat3() {
  // Differs from frFR_cat3 in a single entry: the dryer is "sécheuse" here and "sèche-linge"
  // there. Both stand between "salle de bain" and "sofa", so the two lists keep the same length
  // and the same positions. The other words are repeated, not shared, and a change meant for both
  // has to be made twice.
  return makeWordList({
      U"abat-jour",    U"arrière cour", U"balai",         U"batteur",       U"bureau",      U"cabinet",
      U"chaise",       U"chambre",      U"cheminée",      U"congélateur",   U"couteau",     U"cuillère",
      U"cuisine",      U"douche",       U"étagère",       U"évier",         U"fenêtre",     U"fourchette",
      U"garde-manger", U"lit",          U"lustre",        U"matelas",       U"microonde",   U"mixeur",
      U"oreiller",     U"porte",        U"réfrigérateur", U"salle de bain", U"sécheuse",    U"sofa",
      U"table",        U"tasse",        U"téléviseur",    U"toit",          U"ventilateur",
  });
}

// Cities
WordList frCA_cat4() { return frFR_cat4(); }

// Body
WordList frCA_cat5() { return frFR_cat5(); }

// Sports
WordList frCA_cat6() { return frFR_cat6(); }

// Movies
WordList frCA_cat7() {
  // Mixes titles that are also in the French list with Canadian films, and keeps many English
  // titles untranslated. It is not a superset of frFR_cat7: some titles there, "la haine" for one,
  // have no entry here. Adding a film to one list leaves the other as it was.
  return makeWordList({
      U"ace ventura",  U"angry birds",    U"avatar",          U"away from her",
      U"batman",       U"black robe",     U"cher john",       U"cube",
      U"dead ringers", U"deadpool",       U"docteur strange", U"dragons",
      U"et",           U"exotica",        U"fubar",           U"gravity",
      U"hancock",      U"hard core logo", U"hellboy",         U"in her shoes",
      U"incendies",    U"insaisissables", U"invincible",      U"jack reacher",
      U"jason bourne", U"kingsman",       U"last night",      U"le hobbit",
      U"le juge",      U"le plan b",      U"léolo",           U"les croods",
      U"les ordres",   U"les trolls",     U"looper",          U"madagascar",
      U"maléfique",    U"my winnipeg",    U"neighbours",      U"polytechnique",
      U"rambo",        U"scanners",       U"seul au monde",   U"seul sur mars",
      U"shrek",        U"signes",         U"smoke signals",   U"sos fantomes",
      U"star wars",    U"sundowners",     U"superman",        U"sweet movie",
      U"the grey fox", U"the void",       U"tit coq",         U"transcendance",
      U"turbo",        U"un zoo la nuit", U"unarmed verses",  U"videodrome",
      U"warcraft",     U"warrendale",     U"water",           U"wavelength",
      U"werewolf",     U"wexford plaza",  U"wolverine",       U"wonder woman",
  });
}

// Fruits
WordList frCA_cat8() {
  // Has the same fruits as frFR_cat8 except that watermelon is "melon d'eau" here and "pastèque"
  // there. Sorting puts the two names in different places, so positions disagree between them:
  // "micocoule" is at 24 here and at 23 in the French list, counted from zero, and the two line up
  // again at "pêche", at 34 in both. A position taken from one list must not be used to read the
  // other.
  return makeWordList({
      U"abricot",      U"ananas",    U"aronia",       U"avocat",     U"banane",    U"cerise",
      U"châtaigne",    U"citron",    U"citron vert",  U"clémentine", U"coing",     U"datte",
      U"figue",        U"fraise",    U"framboise",    U"goyave",     U"groseille", U"kiwi",
      U"litchi",       U"mandarine", U"mangue",       U"marula",     U"melon",     U"melon d'eau",
      U"micocoule",    U"mûre",      U"myrtille",     U"nèfle",      U"noisette",  U"noix",
      U"noix de coco", U"orange",    U"pamplemousse", U"papaye",     U"pêche",     U"poire",
      U"pomme",        U"prune",     U"raisin",       U"sureau",
  });
}

// Brands
WordList frCA_cat9() {
  // Canadian names stand among international ones, so this category does not forward to France.
  // The strings are lower case, and a hyphen, apostrophe or accent that appears in one is part of
  // it: an exact comparison fails if the other side leaves it out. The three columns read across.
  return makeWordList({
      U"adidas",       U"adobe",        U"aeropostale",
      U"air canada",   U"amazon",       U"android",
      U"apple",        U"audi",         U"avon",
      U"bell",         U"blackberry",   U"bmw",
      U"boeing",       U"budweiser",    U"cadillac",
      U"calvin klein", U"canon",        U"cbc",
      U"chevrolet",    U"chrysler",     U"cisco",
      U"coca-cola",    U"colgate",      U"continental",
      U"corona",       U"cott",         U"crown royal",
      U"danone",       U"dell",         U"discovery",
      U"disney",       U"duracell",     U"ebay",
      U"esso",         U"facebook",     U"forbes",
      U"ford",         U"future shop",  U"gatorade",
      U"gillette",     U"global tv",    U"google",
      U"green beaver", U"gucci",        U"harley davidson",
      U"heineken",     U"hertz",        U"hilton hotels",
      U"honda",        U"hp",           U"hyundai",
      U"ibm",          U"indigo",       U"intel",
      U"iphone",       U"jeep",         U"johnnie walker",
      U"kelloggs",     U"kfc",          U"kia",
      U"kodak",        U"land rover",   U"lenovo",
      U"levis",        U"loblaws",      U"louis vuitton",
      U"mastercard",   U"mcdonalds",    U"mercedes benz",
      U"microsoft",    U"motorola",     U"mtv",
      U"nescafé",      U"nestle",       U"nike",
      U"nissan",       U"oracle",       U"palmolive",
      U"pampers",      U"panasonic",    U"paypal",
      U"pepsi",        U"phillips",     U"playboy",
      U"porsche",      U"porter",       U"prada",
      U"puma",         U"ralph lauren", U"rbc",
      U"rogers",       U"saputo",       U"scotiabank",
      U"shaw",         U"shell",        U"smirnoff",
      U"sobey's",      U"sony",         U"sprite",
      U"starbucks",    U"tdindustries", U"tesla",
      U"tiffany",      U"tim hortons",  U"toyota",
      U"twitter",      U"universal",    U"visa",
      U"volkswagen",   U"walmart",      U"westjet",
      U"windows",      U"winners",      U"xerox",
      U"yahoo",        U"youtube",      U"zara",
  });
}

// Songs
WordList frCA_cat10() {
  // Much shorter than its French counterpart: 29 entries against 67 in frFR_cat10. Code that draws
  // a position has to use the length of the list it reads, since position 50, for example, exists
  // in the French songs but lies past the end of these.
  return makeWordList({
      U"a case of you",  U"angel",         U"black or white", U"breathe",        U"clouds",
      U"famous",         U"good mother",   U"gravity",        U"gucci gang",     U"hallelujah",
      U"how long",       U"in canada",     U"ironic",         U"je pense à toi", U"mamacita",
      U"motel flamingo", U"motorsport",    U"new touch",      U"no wrong",       U"oowatanite",
      U"ordinary day",   U"perfect",       U"rockstar",       U"the weekend",    U"unforgettable",
      U"unglued",        U"what about us", U"wheat kings",    U"without you",
  });
}

// Objects
WordList frCA_cat11() { return frFR_cat11(); }

// Countries
WordList frCA_cat12() { return frFR_cat12(); }

// Professions
WordList frCA_cat13() { return frFR_cat13(); }

// TV Shows
WordList frCA_cat14() {
  // Holds 70 entries against 46 in frFR_cat14, and shares 39 of them with it. The shared titles
  // are written out in both places, so a correction to one has to be repeated in the other. Titles
  // with "the" are sorted under t, with the article counted.
  return makeWordList({
      U"andromeda",      U"bellevue",       U"between",         U"bitten",
      U"borgia",         U"braquo",         U"candice renoir",  U"cannabis",
      U"code lyoko",     U"continuum",      U"criminal minds",  U"crossing lines",
      U"dallas ",        U"dark matter",    U"degrassi",        U"doctor who",
      U"doug",           U"engrenages",     U"falling skies",   U"fringe",
      U"frontier",       U"ghost wars",     U"guyane",          U"heartland",
      U"highlander",     U"jour polaire",   U"le transporteur", U"le voyageur",
      U"les revenants",  U"macgyver",       U"mafiosa",         U"maison close",
      U"marseille",      U"maya the bee",   U"missions",        U"motive",
      U"o conto da aia", U"orphan black",   U"panthers",        U"power rangers",
      U"profilage",      U"pyjamasques",    U"ransom",          U"rookie blue",
      U"saving hope",    U"schitt's creek", U"slasher",         U"smallville",
      U"sonic boom",     U"sorjonen",       U"spotless",        U"superhigh",
      U"taken",          U"taxi brooklyn",  U"the collection",  U"the expanse",
      U"the killing",    U"the l word",     U"the missing",     U"the tudors",
      U"the x-files",    U"the young pope", U"titanic",         U"total drama",
      U"totally spies",  U"travelers",      U"tunnel",          U"versailles",
      U"vikings",        U"witch",
  });
}

// Takes no argument and reads no state, so the result depends only on the getters named below and
// on the frFR ones that eight of them call.
WordTable getWords_frCA() {
  // Keeps the same category order as the Mexican and French tables, so that one position means one
  // category in each: the brands, frCA_cat9, are at 8 counted from zero. A category added to one
  // language needs the same place in the others, or the positions after it stop matching.
  return makeWordTable({frCA_cat1, frCA_cat2, frCA_cat3, frCA_cat4, frCA_cat5, frCA_cat6, frCA_cat7,
                        frCA_cat8, frCA_cat9, frCA_cat10, frCA_cat11, frCA_cat12, frCA_cat13, frCA_cat14});
}

}  // namespace scarecrow
