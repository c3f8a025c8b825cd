/*
 * Builds the Italian word table in two layers. Each category function hands a braced list of
 * char32_t literals to makeWordList and returns the resulting WordList by value; getWords_itIT
 * then passes those functions, not their results, to makeWordTable. The functions take no
 * arguments and keep no state of their own, so no list is cached here between calls. What has to
 * stay fixed is the order of the categories: the functions share one type and carry no label, so
 * within this code only the position in the table tells food from animals.
 */
#include "wordlists/itIT/lists.h"

#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList itIT_cat1() {
  // Every literal needs the comma after it. C++ joins neighbouring string literals, so U"pane"
  // U"patata" without a comma still compiles, but yields the single word "panepatata" and a list
  // one entry shorter. The 48 entries run alphabetically with a space sorting before letters,
  // which is why "riso fritto" stands between "riso" and "risotto".
  return makeWordList({
      U"aragosta",   U"bacon",         U"biscotto",  U"cane di mais", U"carne",     U"cereale",
      U"cioccolato", U"cup cake",      U"focaccina", U"formaggio",    U"frittata",  U"gamberetto",
      U"gelato",     U"hamburger",     U"hot dog",   U"lasagne",      U"latte",     U"mais",
      U"minestra",   U"minestrone",    U"oliva",     U"ossobuco",     U"pancake",   U"pane",
      U"patata",     U"patate fritte", U"peperoni",  U"pesce",        U"pizza",     U"pollo",
      U"polpetta",   U"prosciutto",    U"riso",      U"riso fritto",  U"risotto",   U"salame",
      U"salmone",    U"salsiccia",     U"sashimi",   U"scaloppine",   U"spaghetti", U"stufato",
      U"sushi",      U"tiramisù",      U"tonno",     U"torta",        U"uovo",      U"zuppa di pesce",
  });
}

// Animals
WordList itIT_cat2() {
  // A word may belong to several categories, and each list carries its own copy. "aragosta",
  // "pesce" and "pollo" appear here and under food, so correcting a spelling in one list leaves
  // the other as it was. The comma after the last entry, "zebra", is legal in a braced list and
  // adds no empty word; it lets a new line be appended without touching the one above.
  return makeWordList({
      U"alce",        U"anatra",    U"aquila",     U"aragosta",    U"asino",    U"balena",
      U"bufalo",      U"cagnolino", U"calamaro",   U"cammello",    U"cane",     U"canguro",
      U"capra",       U"castoro",   U"cavallo",    U"cervo",       U"cigno",    U"cinghiale",
      U"coccodrillo", U"colomba",   U"coniglio",   U"corvo",       U"coyote",   U"criceto",
      U"delfino",     U"elefante",  U"falco",      U"farfalla",    U"foche",    U"formica",
      U"furetto",     U"gabbiano",  U"gallina",    U"gattino",     U"gatto",    U"gazzella",
      U"ghepardo",    U"giaguaro",  U"giraffa",    U"gorilla",     U"granchio", U"gufo",
      U"iena",        U"iguana",    U"ippopotamo", U"lama",        U"leone",    U"leopardo",
      U"lepre",       U"lontra",    U"lucertola",  U"lumaca",      U"lupo",     U"maiale",
      U"mosca",       U"mucca",     U"mulo",       U"oca",         U"orso",     U"ostrica",
      U"panda",       U"pantera",   U"passero",    U"pavone",      U"pecora",   U"pellicano",
      U"pesce",       U"piccione",  U"pidocchio",  U"pipistrello", U"pollo",    U"pony",
      U"procione",    U"puma",      U"puzzola",    U"ragno",       U"rana",     U"renna",
      U"rinoceronte", U"rospo",     U"salamandra", U"scarafaggio", U"scimmia",  U"scimpanzé",
      U"scoiattolo",  U"serpente",  U"squalo",     U"struzzo",     U"tacchino", U"tapiro",
      U"tartaruga",   U"tasso",     U"tigre",      U"topo",        U"toro",     U"tricheco",
      U"tucano",      U"uccello",   U"vespa",      U"volare",      U"volpe",    U"zanzara",
      U"zebra",
  });
}

// House
WordList itIT_cat3() {
  // Entries may contain spaces, and one entry may begin with the whole of another: "camera" is
  // followed by "camera da letto". Code that compares only the first six characters would take the
  // two for the same word, so the full length has to count. "sala da bagno" and "sala da pranzo"
  // likewise share their first eight characters, spaces included.
  return makeWordList({
      U"armadietto",     U"asciugatrice", U"camera",      U"camera da letto", U"camino",     U"cantina",
      U"casa",           U"coltello",     U"congelatore", U"credenza",        U"cucchiaio",  U"cucina",
      U"cuscino",        U"dispensa",     U"divano",      U"doccia",          U"entrata",    U"finestra",
      U"forchetta",      U"fornello",     U"forno",       U"frigorifero",     U"frullatore", U"fuoco",
      U"gabinetto",      U"giardino",     U"guardaroba",  U"isolato",         U"lampadario", U"lavabo",
      U"lavandino",      U"lavatrice",    U"lavello",     U"letto",           U"materasso",  U"mensola",
      U"metato",         U"miscelatore",  U"paralume",    U"parete",          U"pattumiera", U"pavimento",
      U"pendolo",        U"poltrona",     U"porta",       U"portone",         U"rubinetto",  U"sala da bagno",
      U"sala da pranzo", U"scala",        U"scopa",       U"scrivania",       U"sedia",      U"serbatoio",
      U"soffitto",       U"specchio",     U"tappeto",     U"tavola",          U"tavolo",     U"tazza",
      U"televisore",     U"tenda",        U"tetto",       U"ventilatore",
  });
}

// Cities
WordList itIT_cat4() {
  // City names use their Italian forms where there is one, such as "londra", "parigi" and "nuova
  // york", and are lower case like the rest of the lists. Some words mean something else in
  // another category: "mosca" is Moscow here and a fly among the animals. "monaco" and "macao"
  // also stand in the country list, so a word alone does not identify its category.
  return makeWordList({
      U"amsterdam",    U"atene",          U"barcellona", U"berlino",       U"bruxelles", U"budapest",
      U"buenos aires", U"cannes",         U"chicago",    U"copenhagen",    U"cordoba",   U"dubai",
      U"dublin",       U"firenze",        U"ginevra",    U"hong kong",     U"istanbul",  U"las vegas",
      U"lisbona",      U"liverpool",      U"londra",     U"los angeles",   U"macao",     U"madrid",
      U"manchester",   U"miami",          U"milano",     U"monaco",        U"mosca",     U"nizza",
      U"nuova york",   U"orlando",        U"oslo",       U"oxford",        U"parigi",    U"pisa",
      U"praga",        U"rio de janeiro", U"roma",       U"san francisco", U"siena",     U"siviglia",
      U"tokyo",        U"toronto",        U"valencia",   U"vancouver",     U"venezia",   U"vienna",
      U"zurigo",
  });
}

// Body
WordList itIT_cat5() {
  // Each entry is stored in one grammatical form only. "denti" and "capelli" are plural while
  // "ciglio" and "labbro" are singular, and an exact comparison with "dente" finds nothing in this
  // list. "dito" is also the beginning of "dito del piede", which has 14 characters: 4 + 1 + 3 + 1
  // + 5 with its two spaces.
  return makeWordList({
      U"anca",    U"articolazione",  U"ascella",      U"avambraccio", U"barba",    U"bocca",
      U"braccio", U"capelli",        U"capo",         U"caviglia",    U"cervello", U"ciglio",
      U"collo",   U"corpo",          U"coscia",       U"cranio",      U"cuore",    U"denti",
      U"dito",    U"dito del piede", U"epidermide",   U"faccia",      U"fegato",   U"fronte",
      U"gamba",   U"ginocchio",      U"gola",         U"gomito",      U"guancia",  U"intestino",
      U"labbro",  U"lingua",         U"mano",         U"mento",       U"muscolo",  U"narice",
      U"naso",    U"nuca",           U"occhio",       U"ombelico",    U"orecchio", U"osso",
      U"pancia",  U"piede",          U"pollice",      U"polmone",     U"polso",    U"rotula",
      U"sangue",  U"schiena",        U"sopracciglio", U"spalla",      U"stomaco",  U"tallone",
      U"torace",  U"unghia",
  });
}

// Sports
WordList itIT_cat6() {
  // Entry lengths vary widely, from the three letters of "mma" to the thirteen of "pallacanestro",
  // so the literals are arrays of different sizes. The column padding sits outside the quotes and
  // is not part of any word; a space moved inside the quotes would become a character of the
  // entry.
  return makeWordList({
      U"alpinismo", U"arrampicata",  U"badminton", U"baseball",    U"bowling",      U"calcio",
      U"canoismo",  U"canottaggio",  U"ciclismo",  U"cricket",     U"culturismo",   U"equitazione",
      U"gara",      U"ginnastica",   U"golf",      U"hockey",      U"judo",         U"karate",
      U"mma",       U"motociclismo", U"motocross", U"nuoto",       U"paintball",    U"pallacanestro",
      U"pallamano", U"pallavolo",    U"parkour",   U"pattinaggio", U"polo",         U"pugilato",
      U"rally",     U"rugby",        U"scacchi",   U"scherma",     U"snowboarding", U"softball",
      U"surf",      U"taekwondo",    U"tennis",    U"tiro",        U"triathlon",
  });
}

// Movies
WordList itIT_cat7() {
  // Articles are kept and take part in the sorting, so "il padrino" is found under i and not under
  // p. Accents are ignored in that order: "léon" stands before "lo squalo" as if it were spelled
  // with a plain e. By raw code point é is 233 and o is 111, which would put it later, so a binary
  // search using plain character comparison does not fit this list. The shortest titles, "et" and
  // "up", have two characters.
  return makeWordList({
      U"alien",
      U"amadeus",
      U"american beauty",
      U"andrej rublev",
      U"apocalypse now",
      U"bladerunner",
      U"butch cassidy",
      U"casablanca",
      U"chinatown",
      U"et",
      U"fight club",
      U"forrest gump",
      U"gravity",
      U"guerre stellari",
      U"heat",
      U"i sette samurai",
      U"il gladiatore",
      U"il miglio verde",
      U"il monello",
      U"il padrino",
      U"il pianista",
      U"il re leone",
      U"il terzo uomo",
      U"inception",
      U"interstellar",
      U"l'appartamento",
      U"la casa",
      U"la stangata",
      U"le iene",
      U"léon",
      U"lo squalo",
      U"looper",
      U"matrix",
      U"memento",
      U"oldboy",
      U"psyco",
      U"pulp fiction",
      U"quarto potere",
      U"rambo",
      U"sangue blu",
      U"scarface",
      U"seven",
      U"shining",
      U"signs",
      U"taxi driver",
      U"tempi moderni",
      U"terminator",
      U"the prestige",
      U"toro scatenato",
      U"toy story",
      U"up",
      U"via col vento",
      U"wall-e",
      U"whiplash",
  });
}

// Fruits
WordList itIT_cat8() {
  // This list uses unaccented letters and spaces only. Near neighbours are still separate words:
  // "mela" is the start of "melagrana", and "pesca" differs in its last letter from the "pesce" of
  // the food and animal lists. Matching therefore has to cover all characters of an entry,
  // including the last one.
  return makeWordList({
      U"acerola",   U"albero del pane", U"albicocca", U"amarena",   U"anacardio",     U"ananas",
      U"anguria",   U"arancia",         U"avocado",   U"banana",    U"cacao",         U"cachi",
      U"ciliegia",  U"fichi",           U"fragola",   U"gelso",     U"guaiava",       U"jambolan",
      U"kiwi",      U"lampone",         U"limoni",    U"mandarino", U"marula",        U"mela",
      U"melagrana", U"melone",          U"mirtillo",  U"nespola",   U"noce di cocco", U"papaya",
      U"pera",      U"pesca",           U"pompelmo",  U"prugna",    U"soursop",       U"tamarindo",
      U"uva",
  });
}

// Brands
WordList itIT_cat9() {
  // Names are reduced to lower-case letters, spaces and a few hyphens, with apostrophes and
  // accents dropped. A new entry should follow the same spelling, because a char32_t comparison
  // treats a hyphen, a space and an apostrophe as three different characters. "puma" is also an
  // animal, so that word occurs in two categories of this language.
  return makeWordList({
      U"adidas",
      U"adobe",
      U"amazon",
      U"android",
      U"apple",
      U"audi",
      U"avon",
      U"bmw",
      U"boeing",
      U"budweiser",
      U"cadillac",
      U"calvin klein",
      U"canon",
      U"chevrolet",
      U"chrysler",
      U"cisco",
      U"coca-cola",
      U"colgate",
      U"continental",
      U"danone",
      U"dell",
      U"disney",
      U"duracell",
      U"ebay",
      U"esso",
      U"facebook",
      U"forbes",
      U"ford",
      U"gatorade",
      U"gillette",
      U"google",
      U"gucci",
      U"harley davidson",
      U"heineken",
      U"hewlett-packard",
      U"hilton hotels",
      U"honda",
      U"hyundai",
      U"ibm",
      U"intel",
      U"iphone",
      U"jeep",
      U"johnnie walker",
      U"kelloggs",
      U"kfc",
      U"kia",
      U"kodak",
      U"land rover",
      U"lenovo",
      U"levis",
      U"loreal",
      U"louis vuitton",
      U"mastercard",
      U"mcdonalds",
      U"mercedes benz",
      U"microsoft",
      U"motorola",
      U"mtv",
      U"nescafe",
      U"nestle",
      U"nike",
      U"nissan",
      U"oracle",
      U"palmolive",
      U"pampers",
      U"panasonic",
      U"paypal",
      U"pepsi",
      U"phillips",
      U"playboy",
      U"porsche",
      U"prada",
      U"puma",
      U"ralph lauren",
      U"shell",
      U"smirnoff",
      U"sony",
      U"sprite",
      U"starbucks",
      U"tesla",
      U"tiffany",
      U"toyota",
      U"twitter",
      U"universal",
      U"visa",
      U"volkswagen",
      U"walmart",
      U"windows",
      U"xerox",
      U"yahoo",
      U"youtube",
      U"zara",
  });
}

// Songs
WordList itIT_cat10() {
  // Titles stay in the language they are sung in, so English and Spanish stand beside Italian and
  // the Italian alphabet is not enough to show this list. In "me rehúso" the ú is a single
  // char32_t element when written precomposed, giving 9 elements with the space, against 10 bytes
  // in UTF-8. The shortest of the 40 titles is "ok".
  return makeWordList({
      U"attention",      U"autunno",        U"black or white",  U"cola",
      U"dusk till dawn", U"el amante",      U"el party",        U"feel it still",
      U"feels",          U"fenomenale",     U"friends",         U"galway girl",
      U"habibi",         U"havana",         U"katchi",          U"makeba",
      U"me rehúso",      U"mi gente",       U"milionario",      U"mind if i stay",
      U"miracles",       U"no vacancy",     U"ogni istante",    U"ok",
      U"pumped up",      U"rain",           U"riccione",        U"rockin",
      U"sad story",      U"swish swish",    U"symphony",        U"thunder",
      U"tu conmigo",     U"two ghosts",     U"valore assoluto", U"vulcano",
      U"what about us",  U"what lovers do", U"wild thoughts",   U"without you",
  });
}

// Objects
WordList itIT_cat11() {
  // Many household things are listed here as well as under house, among them "coltello", "forno",
  // "sedia" and "tazza". The two lists are independent, so adding or removing such a word in one
  // has no effect on the other. Synonyms are separate entries too: "bara" and "cassa da morto"
  // both mean coffin, and nothing links them.
  return makeWordList({
      U"accendino",      U"ago",
      U"annaffiatoio",   U"aquilone",
      U"armonica",       U"bara",
      U"barile",         U"bidè",
      U"boccale",        U"bottiglia",
      U"braccialetto",   U"bussola",
      U"calza",          U"campana",
      U"candela",        U"candeliere",
      U"canna da pesca", U"cannello",
      U"cappio",         U"carta",
      U"casellario",     U"cassa da morto",
      U"cassetto",       U"cattedra",
      U"cerniera",       U"cestino",
      U"chiave",         U"chitarra",
      U"ciuccio",        U"collare",
      U"coltello",       U"contenitore",
      U"corda",          U"corona",
      U"cothurnus",      U"cravatta",
      U"cuscino",        U"elastico",
      U"esche",          U"finestra",
      U"flauto",         U"fontanella",
      U"forchetta",      U"forno",
      U"francobollo",    U"fucile",
      U"gabbia",         U"giacca",
      U"gomma",          U"grattugia",
      U"guanto",         U"imbuto",
      U"inalatore",      U"lampada",
      U"lampadario",     U"lattina",
      U"lavandino",      U"libro",
      U"lunchbox",       U"machete",
      U"magnete",        U"manopola",
      U"marsupio",       U"martello",
      U"matita",         U"molla",
      U"mouse",          U"occhiali",
      U"orinali",        U"orologio",
      U"padella",        U"palla",
      U"pannolino",      U"pantaloncini",
      U"paralume",       U"pettine",
      U"piatto",         U"pistoni",
      U"poltrona",       U"portachiavi",
      U"posacenere",     U"radio",
      U"rasoio",         U"registratore",
      U"righello",       U"rivista",
      U"roulette",       U"router",
      U"rubinetto",      U"sandalo",
      U"sapone",         U"sbattitore",
      U"scarico",        U"scarpa",
      U"scialle",        U"sciarpa",
      U"scrivania",      U"seccatoio",
      U"secchio",        U"sedia",
      U"serbatoio",      U"spazzatura può",
      U"spazzola",       U"specchio",
      U"stampella",      U"stivali",
      U"stuzzicadenti",  U"succhietto",
      U"sveglia",        U"taccuino",
      U"tappeto",        U"tastiera",
      U"tavolo",         U"tazza",
      U"telaio",         U"televisore",
      U"torcia",         U"trapano",
      U"trappola",       U"trofeo",
      U"urna",           U"valigetta",
      U"valigia",        U"vanga",
      U"vaso",           U"vassoio",
      U"ventilatore",    U"zaino",
      U"zattera",
  });
}

// Countries
WordList itIT_cat12() {
  // The category is wider than sovereign states: "antartide", "groenlandia" and "bermuda" are in
  // it. "perù" depends on the file being read in its own encoding. Saved as UTF-8, the ù takes the
  // two bytes C3 B9; a compiler that took each byte for a character would produce a five-element
  // word in place of the four-element one.
  return makeWordList({
      U"albania",    U"algeria",     U"angola",      U"antartide",    U"argentina",  U"armeno",
      U"australia",  U"austria",     U"azerbaijan",  U"barbados",     U"belgio",     U"bermuda",
      U"bolivia",    U"brasile",     U"bulgaria",    U"cambogia",     U"camerun",    U"canada",
      U"cile",       U"cipro",       U"colombia",    U"croazia",      U"cuba",       U"danimarca",
      U"egitto",     U"equatore",    U"estone",      U"etiopia",      U"filippine",  U"finlandia",
      U"francia",    U"gabardina",   U"germania",    U"ghana",        U"giamaica",   U"giappone",
      U"giordania",  U"grecia",      U"groenlandia", U"guatemala",    U"guinea",     U"guyana",
      U"haiti",      U"honduras",    U"india",       U"indonesia",    U"iran",       U"iraq",
      U"irlanda",    U"islanda",     U"israele",     U"italia",       U"jersey",     U"kazakistan",
      U"kenia",      U"kuwait",      U"lettonia",    U"libano",       U"liberia",    U"libia",
      U"lituania",   U"lussemburgo", U"macao",       U"macedone",     U"madagascar", U"malaysia",
      U"maldive",    U"malta",       U"marocco",     U"messico",      U"monaco",     U"mongolia",
      U"mozambico",  U"nepal",       U"nicaragua",   U"nigeria",      U"norvegia",   U"pakistan",
      U"panama",     U"paraguay",    U"perù",        U"polonia",      U"porcellana", U"portogallo",
      U"qatar",      U"romania",     U"russia",      U"senegal",      U"serbia",     U"singapore",
      U"slovacchia", U"slovenia",    U"somalia",     U"spagna",       U"sudan",      U"suriname",
      U"svezia",     U"svizzera",    U"taiwan",      U"tanzania",     U"thailandia", U"togo",
      U"tonga",      U"tunisia",     U"turchia",     U"turkmenistan", U"ucraina",    U"uganda",
      U"ungheria",   U"uruguay",     U"vaticano",    U"venezuela",    U"zimbabwe",
  });
}

// Professions
WordList itIT_cat13() {
  // One gender is stored per job, for instance "cameriera" but "cuoco", and the counterpart is not
  // an entry. Jobs with two common names take two places among the 50 entries, as with
  // "netturbino" and "spazzino" or "bambinaia" and "tata". "dj" is the shortest, with two letters.
  return makeWordList({
      U"agronomo",      U"amministratore", U"architetto",     U"attore",     U"autista",      U"avvocato",
      U"bambinaia",     U"barista",        U"cameriera",      U"cantante",   U"carpentiere",  U"contabile",
      U"cuoco",         U"dentista",       U"dietologo",      U"dj",         U"economista",   U"elettricista",
      U"farmacista",    U"fisico",         U"fisioterapista", U"fotografo",  U"giornalista",  U"giudice",
      U"idraulico",     U"impiegato",      U"ingegnere",      U"macellaio",  U"matematico",   U"meccanico",
      U"medico",        U"muratore",       U"netturbino",     U"panettiere", U"parrucchiere", U"pasticciere",
      U"pilota",        U"pittore",        U"poliziotto",     U"pompiere",   U"professore",   U"progettista",
      U"programmatore", U"psicologo",      U"ricercatore",    U"sarto",      U"scienziato",   U"spazzino",
      U"spedizioniere", U"tata",
  });
}

// TV Shows
WordList itIT_cat14() {
  // The apostrophes in "angel's friends" and "l'odissea" are the plain character U+0027, which
  // needs no escape between double quotes. A typographic apostrophe, U+2019, looks much the same
  // on screen but makes a different string. Foreign titles are mixed with Italian ones, and the
  // entries go down to the three letters of "ris".
  return makeWordList({
      U"angel's friends", U"arsenio lupin",  U"boris",           U"camera café",
      U"capri",           U"carabinieri",    U"don matteo",      U"feel the dead",
      U"gomorra",         U"gormiti",        U"grand hotel",     U"huntik",
      U"i borgia",        U"i cesaroni",     U"i medici",        U"in treatment",
      U"l'odissea",       U"la dama velata", U"lucky luke",      U"maltese",
      U"manuela",         U"mia and me",     U"monster allergy", U"non uccidere",
      U"odysseus",        U"princess sissi", U"regal academy",   U"ris",
      U"rocco schiavone", U"shark tank",     U"sorelle",         U"spartacus",
      U"spazio",          U"suburra",        U"the reaping",     U"the young pope",
      U"titanic",         U"winx club",      U"world of winx",
  });
}

// Ties the categories of this language together. lists.h declares the fourteen category functions
// but not this one. A further category needs its definition, a declaration in that header and a
// place in the braces below; if the last step is left out, the code still compiles and the words
// simply do not reach the table.
WordTable getWords_itIT() {
  // The names stand without parentheses, so functions are passed and no list is built by this
  // expression itself. Their order follows the numbers, with 9 before 10: counted from zero,
  // brands are at index 8 and songs at index 9. Swapping two names compiles without complaint, as
  // both are functions returning WordList, but would put the words of one category in the place of
  // another.
  return makeWordTable({itIT_cat1, itIT_cat2, itIT_cat3, itIT_cat4, itIT_cat5, itIT_cat6, itIT_cat7,
                        itIT_cat8, itIT_cat9, itIT_cat10, itIT_cat11, itIT_cat12, itIT_cat13, itIT_cat14});
}

}  // namespace scarecrow
