/*
 * Supplies the French words for all fourteen categories, each written out here and none borrowed
 * from another language. Each getter builds its list from literals when it is called, and
 * getWords_frFR passes the getters to makeWordTable in category order. Eight of the lists serve a
 * second language as well: frCA forwards food, animals, cities, body, sports, objects, countries
 * and professions to them. A change to one of those reaches both tables, while a change to house,
 * movies, fruits, brands, songs or TV shows stays in the French of France.
 */
#include "wordlists/frFR/lists.h"

#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList frFR_cat1() {
  // The œ of French is written as the two letters o and e, as in "oeuf" here, "boeuf" among the
  // animals and "coeur" and "oeil" in the body list. A player's or file's "œuf" is a different
  // string, 3 code points against 4, and would need folding before an exact comparison could
  // match. New words should follow the same spelling. This list is also the Canadian food list.
  return makeWordList({
      U"bacon",        U"baguette",
      U"beurre",       U"biscuit",
      U"biscuit salé", U"bûche de noël",
      U"cassoulet",    U"céréale",
      U"chocolat",     U"coq au vin",
      U"crêpe",        U"crépitement",
      U"crevette",     U"croque-monsieur",
      U"flamiche",     U"fromage",
      U"galette",      U"gâteau",
      U"glace",        U"hamburger",
      U"haricot",      U"homard",
      U"jambon",       U"lait",
      U"lasagne",      U"maïs",
      U"manioc",       U"mousse",
      U"oeuf",         U"olive",
      U"omelette",     U"pain",
      U"pâtes",        U"pomme de terre",
      U"poulet",       U"quiche",
      U"riz",          U"salami",
      U"sashimi",      U"saucisse",
      U"saumon",       U"souffle",
      U"soupe",        U"stroganoff",
      U"sushi",        U"tarte",
      U"thon",         U"viande",
  });
}

// Animals
WordList frFR_cat2() {
  // Sorted as if accents were absent: "écureuil" stands between "dindon" and "élan". By code point
  // é is U+00E9, above z at U+007A, so a plain string sort would move "écureuil" behind "zèbre". A
  // binary search with the default comparison therefore cannot be used on this order. "homard" and
  // "poulet" are entries of the food list as well, so the same word can come up under two
  // categories.
  return makeWordList({
      U"abeille",       U"aigle",      U"alligator",    U"anguille", U"araignée",   U"autruche",
      U"baleine",       U"blaireau",   U"boeuf",        U"buffle",   U"cafard",     U"calamar",
      U"canard",        U"castor",     U"cerf élaphe",  U"chacal",   U"chameau",    U"chat",
      U"chauve-souris", U"chenille",   U"cheval",       U"chèvre",   U"chien",      U"chimpanzé",
      U"colombe",       U"corbeau",    U"coyote",       U"crabe",    U"cricetinae", U"crocodile",
      U"cygne",         U"dauphin",    U"dindon",       U"écureuil", U"élan",       U"éléphant",
      U"escargot",      U"faucon",     U"fourmi",       U"furet",    U"gazelle",    U"girafe",
      U"gorille",       U"grenouille", U"guêpe",        U"hérisson", U"hibou",      U"hippopotame",
      U"hirondelle",    U"homard",     U"huître",       U"hyène",    U"iguane",     U"jaguar",
      U"kangourou",     U"lama",       U"lapin",        U"léopard",  U"lézard",     U"lièvre",
      U"lion",          U"loup",       U"loutre",       U"maki",     U"moineau",    U"morse",
      U"mouette",       U"moustique",  U"mouton",       U"mule",     U"oie",        U"ours",
      U"panda",         U"panthère",   U"paon",         U"papillon", U"pélican",    U"perroquet",
      U"phoque",        U"pigeon",     U"poney",        U"porc",     U"pou",        U"poulet",
      U"puma",          U"rat",        U"raton laveur", U"renard",   U"renne",      U"requin",
      U"rhinocéros",    U"salamandre", U"serpent",      U"singe",    U"souris",     U"tapir",
      U"tatou",         U"taupe",      U"tigre",        U"tortue",   U"toucan",     U"verrat",
      U"zèbre",
  });
}

// House
WordList frFR_cat3() {
  // Not shared with Canada, which has its own copy because of the word for the dryer. Six entries,
  // "abat-jour", "balai", "chaise", "couteau", "fourchette" and "lustre", also appear in
  // frFR_cat11. The two lists are independent, so removing one of these words from the house
  // leaves it among the objects.
  return makeWordList({
      U"abat-jour",    U"arrière cour", U"balai",         U"batteur",       U"bureau",      U"cabinet",
      U"chaise",       U"chambre",      U"cheminée",      U"congélateur",   U"couteau",     U"cuillère",
      U"cuisine",      U"douche",       U"étagère",       U"évier",         U"fenêtre",     U"fourchette",
      U"garde-manger", U"lit",          U"lustre",        U"matelas",       U"microonde",   U"mixeur",
      U"oreiller",     U"porte",        U"réfrigérateur", U"salle de bain", U"sèche-linge", U"sofa",
      U"table",        U"tasse",        U"téléviseur",    U"toit",          U"ventilateur",
  });
}

// Cities
WordList frFR_cat4() {
  // Names of several words keep their spaces, as in "rio de janeiro" and "new york", so an entry
  // must not be split at blanks: it is one answer of 14 code points in the first case, two of them
  // spaces. "monaco" is also an entry in frFR_cat12, and "san francisco" in frFR_cat10. Canada
  // uses this list unchanged.
  return makeWordList({
      U"amsterdam",    U"athènes",    U"barcelona", U"berlin",         U"bruxelles",   U"budapest",
      U"buenos aires", U"cannes",     U"chicago",   U"copenhague",     U"córdoba",     U"dubaï",
      U"dublin",       U"florence",   U"genève",    U"hong kong",      U"istanbul",    U"las vegas",
      U"lille",        U"lisbonne",   U"liverpool", U"londres",        U"los angeles", U"macao",
      U"madrid",       U"manchester", U"miami",     U"milan",          U"monaco",      U"moscou",
      U"munich",       U"new york",   U"nice",      U"orlando",        U"oslo",        U"oxford",
      U"paris",        U"pise",       U"prague",    U"rio de janeiro", U"rome",        U"san francisco",
      U"séville",      U"sienne",     U"tokyo",     U"toronto",        U"toulouse",    U"vancouver",
      U"venise",       U"zurich",
  });
}

// Body
WordList frFR_cat5() {
  // Parts are named without an article, "bras" and not "le bras". One entry can be the beginning
  // of another: "cou" has 3 code points and "coude" starts with the same 3. A match has to compare
  // the whole string, since a test for a common beginning would accept one for the other. "coeur"
  // is sorted by its two letters o and e, which puts it before "colonne".
  return makeWordList({
      U"abdomen", U"aisselle", U"avant bras", U"bouche", U"bras",    U"cerveau", U"cheville", U"cils",
      U"coeur",   U"colonne",  U"cou",        U"coude",  U"cuisse",  U"dent",    U"doigt",    U"épaule",
      U"estomac", U"face",     U"foie",       U"front",  U"genou",   U"gorge",   U"intestin", U"jambe",
      U"joue",    U"langue",   U"lèvre",      U"main",   U"menton",  U"nez",     U"nombril",  U"nuque",
      U"oeil",    U"oreille",  U"paume",      U"pied",   U"poignet", U"poumon",  U"sein",     U"sourcil",
  });
}

// Sports
WordList frFR_cat6() {
  // Some names contain a hyphen, such as "moto-cross", "volley-ball" and "canoë-kayak", and others
  // a space, such as "canne de combat". Both are ordinary characters of the string and count in
  // its length: "moto-cross" has 10 code points, the hyphen included. Code that handles only
  // letters has to decide what to do with them. The Canadian table reads the same list.
  return makeWordList({
      U"alpinisme",   U"badminton",       U"baseball",    U"basketball", U"bowling",
      U"boxe",        U"canne de combat", U"canoë-kayak", U"cricket",    U"cyclisme",
      U"échecs",      U"équitation",      U"escalade",    U"football",   U"golf",
      U"gymnastique", U"handball",        U"hockey",      U"judo",       U"karaté",
      U"mma",         U"moto-cross",      U"musculation", U"natation",   U"paintball",
      U"parkour",     U"patinage",        U"pétanque",    U"polo",       U"rallye",
      U"rugby",       U"sailing",         U"skateboard",  U"skiing",     U"snowboard",
      U"softball",    U"squash",          U"surf",        U"taekwondo",  U"tennis",
      U"trampoline",  U"triathlon",       U"volley-ball",
  });
}

// Movies
WordList frFR_cat7() {
  // Apostrophes and spaces sort ahead of letters, so titles beginning with "l'" come before those
  // beginning with "la", and "la haine" comes before "le juge". The à of the first title is sorted
  // as a plain a. "madagascar" is also a country in frFR_cat12, so the word alone does not settle
  // the category. Canada has its own film list, and titles found in both are kept twice.
  return makeWordList({
      U"à l'intérieur",   U"ace ventura",     U"amour",          U"angry birds",
      U"avatar",          U"batman",          U"belle de jour",  U"caché",
      U"cher john",       U"contes immoraux", U"deadpool",       U"divergente",
      U"docteur strange", U"dragons",         U"elle",           U"et",
      U"frantz",          U"grave",           U"gravity",        U"hancock",
      U"happy end",       U"haute tension",   U"hellboy",        U"in her shoes",
      U"incendies",       U"insaisissables",  U"interstellar",   U"intouchables",
      U"invincible",      U"irréversible",    U"jack reacher",   U"jason bourne",
      U"joyeux noël",     U"kingsman",        U"l'amant double", U"l'apollonide",
      U"la haine",        U"la môme",         U"la pianiste",    U"la vie d'adèle",
      U"le hobbit",       U"le juge",         U"le plan b",      U"le redoutable",
      U"les croods",      U"les trolls",      U"looper",         U"madagascar",
      U"mal de pierres",  U"maléfique",       U"martyrs",        U"métamorphoses",
      U"mommy",           U"nikita",          U"point break",    U"rambo",
      U"rock'n roll",     U"romance",         U"seul au monde",  U"seul sur mars",
      U"shrek",           U"signes",          U"sos fantomes",   U"star wars",
      U"superman",        U"transcendance",   U"turbo",          U"warcraft",
      U"wolverine",       U"wonder woman",
  });
}

// Fruits
WordList frFR_cat8() {
  // Holds "pastèque", where the Canadian copy has "melon d'eau", which is why the two are separate
  // lists. Several entries begin with another entry: "citron" and "citron vert", "noix" and "noix
  // de coco". They are different answers, and comparing only the first word would confuse them.
  // "avocat" is listed among the professions too, and "orange" among the brands.
  return makeWordList({
      U"abricot",   U"ananas",       U"aronia",     U"avocat",       U"banane",   U"cerise",    U"châtaigne",
      U"citron",    U"citron vert",  U"clémentine", U"coing",        U"datte",    U"figue",     U"fraise",
      U"framboise", U"goyave",       U"groseille",  U"kiwi",         U"litchi",   U"mandarine", U"mangue",
      U"marula",    U"melon",        U"micocoule",  U"mûre",         U"myrtille", U"nèfle",     U"noisette",
      U"noix",      U"noix de coco", U"orange",     U"pamplemousse", U"papaye",   U"pastèque",  U"pêche",
      U"poire",     U"pomme",        U"prune",      U"raisin",       U"sureau",
  });
}

// Brands
WordList frFR_cat9() {
  // One entry to a line, so adding or removing a name touches a single line. International names
  // are mixed with French ones, and neither the Canadian nor the Mexican table reads this list:
  // the first has its own, the second forwards to enUS. "orange" is also a fruit in frFR_cat8 and
  // "puma" an animal in frFR_cat2. Accents are ignored in the order but kept in the strings.
  return makeWordList({
      U"activia",
      U"adidas",
      U"adobe",
      U"aeropostale",
      U"air france",
      U"airbus",
      U"alcatel-lucent",
      U"amazon",
      U"amundi",
      U"android",
      U"apple",
      U"areva",
      U"as monaco",
      U"auchan",
      U"audi",
      U"avon",
      U"bancwest",
      U"belvedere",
      U"bmw",
      U"bnp paribas",
      U"boeing",
      U"bonafont",
      U"budweiser",
      U"bureau veritas",
      U"ca aquitaine",
      U"cadillac",
      U"calvin klein",
      U"canon",
      U"capgemini",
      U"carrefour",
      U"casino",
      U"cetelem",
      U"chevrolet",
      U"christian dior",
      U"chrysler",
      U"cisco",
      U"clarins",
      U"clsa",
      U"cnp assurances",
      U"coca-cola",
      U"coeur de blé",
      U"coface",
      U"colgate",
      U"continental",
      U"corona",
      U"credit du nord",
      U"crédit mutuel",
      U"danone",
      U"dell",
      U"digitas",
      U"discovery",
      U"disney",
      U"donna karan",
      U"dumex",
      U"duracell",
      U"e leclerc",
      U"ebay",
      U"eiffage",
      U"elvive",
      U"essilor",
      U"esso",
      U"eurofactor",
      U"eurovia",
      U"eutelsat",
      U"evian",
      U"facebook",
      U"fnac",
      U"forbes",
      U"ford",
      U"garnier",
      U"gatorade",
      U"gaz de france",
      U"gdf suez",
      U"gillette",
      U"google",
      U"gucci",
      U"guerlain",
      U"harley davidson",
      U"havana club",
      U"heineken",
      U"hertz",
      U"hilton hotels",
      U"honda",
      U"hotel ibis",
      U"hp",
      U"hyundai",
      U"ibm",
      U"imperial blue",
      U"intel",
      U"iphone",
      U"jacob's creek",
      U"jeep",
      U"johnnie walker",
      U"kelloggs",
      U"kérastase",
      U"keyyo",
      U"kfc",
      U"kia",
      U"kiehl's",
      U"kodak",
      U"l'oréal paris",
      U"la poste",
      U"la roche-posay",
      U"lafarge",
      U"land rover",
      U"legrand",
      U"lenovo",
      U"leroy merlin",
      U"levis",
      U"louis vuitton",
      U"malibu",
      U"mastercard",
      U"mcdonalds",
      U"mercedes benz",
      U"mercure",
      U"microsoft",
      U"monaco telecom",
      U"motorola",
      U"mtv",
      U"mumm",
      U"nescafé",
      U"nestle",
      U"netgem",
      U"newedge",
      U"nike",
      U"nissan",
      U"oracle",
      U"orange",
      U"palmolive",
      U"pampers",
      U"panasonic",
      U"paypal",
      U"pepsi",
      U"peugeot",
      U"phillips",
      U"playboy",
      U"porsche",
      U"prada",
      U"président",
      U"publicis",
      U"puma",
      U"ralph lauren",
      U"redken",
      U"royal stag",
      U"rt mart",
      U"safran",
      U"saint gobain",
      U"sephora",
      U"shell",
      U"smirnoff",
      U"sodexo",
      U"sony",
      U"sprite",
      U"starbucks",
      U"suez",
      U"technip",
      U"teleperformance",
      U"tesla",
      U"tiffany",
      U"total",
      U"toyota",
      U"twitter",
      U"universal",
      U"veolia",
      U"veuve clicquot",
      U"vinci",
      U"visa",
      U"volkswagen",
      U"walmart",
      U"wendel",
      U"windows",
      U"xerox",
      U"yahoo",
      U"youtube",
      U"zara",
  });
}

// Songs
WordList frFR_cat10() {
  // Mixes French songs with titles in other languages, so the words cannot be taken as French
  // vocabulary. Apostrophes are stored as part of the title: "je m'en vais" has 12 code points,
  // counting two spaces and the apostrophe. "chocolat" is found in the food list as well. The
  // Canadian songs are a separate and shorter list that repeats some of these titles, so an edit
  // here does not change them.
  return makeWordList({
      U"amar pelos dois", U"amoureuse",      U"avant la haine",  U"avec le temps",
      U"bazardée",        U"black or white", U"bon appétit",     U"bouge de là",
      U"chocolat",        U"city of stars",  U"désenchantée",    U"despacito",
      U"deux pieds",      U"divine idylle",  U"famous",          U"grande armée",
      U"gucci gang",      U"helium",         U"how long",        U"initials b b",
      U"it ain't me",     U"j'attendrai",    U"je danse le mia", U"je m'en vais",
      U"je pense à toi",  U"je te donne",    U"l'aziza",         U"la fièvre",
      U"la mer",          U"le sud",         U"lose yourself",   U"makeba",
      U"mamacita",        U"million eyes",   U"mistral gagnant", U"moi lolita",
      U"motorsport",      U"mula",           U"n'importe quoi",  U"nathalie",
      U"oh bah oui",      U"onde sensuelle", U"perfect",         U"pour le plaisir",
      U"que je t'aime",   U"reine",          U"requiem",         U"rockabye",
      U"rockstar",        U"roule",          U"run this town",   U"san francisco",
      U"sarbacane",       U"seule ce soir",  U"shape of you",    U"skin",
      U"sunset lover",    U"swalla",         U"ta douleur",      U"the cure",
      U"the weekend",     U"traîtres",       U"tuesday",         U"un autre monde",
      U"unforgettable",   U"what about us",  U"without you",
  });
}

// Objects
WordList frFR_cat11() {
  // With 84 entries this is one of the longer lists, and its words overlap those of the house.
  // Pairs such as "four" and "fourchette", "lampe" and "lampe torche", or "panier" and
  // "panier-repas" share their beginning and need a full comparison to be told apart. In the order
  // the shorter word comes first. frCA_cat11 returns this list, so words added here should suit
  // Canada too.
  return makeWordList({
      U"abat-jour",   U"aiguille",     U"aimant",       U"arrosoir",     U"balai",     U"balle",
      U"baril",       U"bidet",        U"bijoux",       U"botte",        U"bougie",    U"bouilloire",
      U"boussole",    U"bouteille",    U"bracelet",     U"briquet",      U"brosse",    U"cadre",
      U"cage",        U"cahier",       U"casserole",    U"cendrier",     U"cercueil",  U"cerf-volant",
      U"chaise",      U"châle",        U"chandelier",   U"chaussure",    U"chope",     U"clé",
      U"cloche",      U"coffre-fort",  U"corde",        U"cothurne",     U"couronne",  U"couteau",
      U"cravate",     U"crayon",       U"cure-dents",   U"écharpe",      U"élastique", U"entonnoir",
      U"fauteuil",    U"fer à cheval", U"flûte",        U"fontaine",     U"foret",     U"four",
      U"fourchette",  U"fusil",        U"gant",         U"guitare",      U"lampe",     U"lampe torche",
      U"livre",       U"luminaire",    U"lunettes",     U"lustre",       U"machette",  U"marteau",
      U"miroir",      U"panier",       U"panier-repas", U"photographie", U"piston",    U"plateau",
      U"porte-clefs", U"porte-savon",  U"poubelle",     U"rasoir",       U"récipient", U"réveille-matin",
      U"robinet",     U"sac à dos",    U"salière",      U"sandale",      U"seau",      U"short",
      U"souricière",  U"tiroir",       U"trophée",      U"valise",       U"vase",      U"verre",
  });
}

// Countries
WordList frFR_cat12() {
  // Names stand without an article, "france" and not "la france", except for "le salvador", where
  // the article is part of the string and places it under l, before "lettonie". Accents and
  // hyphens are kept, as in "guinée-bissao". "monaco" is shared with the cities, "madagascar" with
  // the films and "guyane" with the TV shows. Canada forwards to this list.
  return makeWordList({
      U"albanie",      U"algérie",   U"allemagne",     U"angleterre",  U"angola",   U"argentine",
      U"arménie",      U"australie", U"autriche",      U"azerbaïdjan", U"barbade",  U"belgique",
      U"biélorussie",  U"bolivie",   U"brésil",        U"bulgarie",    U"cambodge", U"cameroun",
      U"canada",       U"chili",     U"chine",         U"chypre",      U"colombie", U"costa rica",
      U"croatie",      U"cuba",      U"danemark",      U"égypte",      U"équateur", U"espagne",
      U"estonie",      U"éthiopie",  U"finlande",      U"france",      U"gabon",    U"ghana",
      U"grèce",        U"guatemala", U"guinée-bissao", U"guyane",      U"inde",     U"indonésie",
      U"irak",         U"iran",      U"irlande",       U"islande",     U"israël",   U"italie",
      U"jamaïque",     U"japon",     U"jordanie",      U"kazakhstan",  U"kenya",    U"koweit",
      U"le salvador",  U"lettonie",  U"liban",         U"libéria",     U"libye",    U"lituanie",
      U"luxembourg",   U"macédoine", U"madagascar",    U"malaisie",    U"maldives", U"mali",
      U"malte",        U"maroc",     U"mexique",       U"monaco",      U"mongolie", U"mozambique",
      U"népal",        U"nicaragua", U"nigeria",       U"norvège",     U"ouganda",  U"pakistan",
      U"panama",       U"paraguay",  U"pérou",         U"philippines", U"pologne",  U"porto rico",
      U"portugal",     U"qatar",     U"roumanie",      U"russie",      U"sénégal",  U"singapour",
      U"slovaquie",    U"slovénie",  U"somalie",       U"soudan",      U"suède",    U"suisse",
      U"surinam",      U"taiwan",    U"tanzanie",      U"thaïlande",   U"togo",     U"tunisie",
      U"turkménistan", U"turquie",   U"ukraine",       U"uruguay",     U"vatican",  U"venezuela",
      U"zambie",       U"zimbabwe",
  });
}

// Professions
WordList frFR_cat13() {
  // Each trade is given in one form only: "acteur", "chanteur" and "serveur" have no feminine
  // entry beside them, so "chanteuse" equals no string in the list. Adding such a form would make
  // it a separate word with its own chance of being drawn, if drawing is by position. "avocat" is
  // written the same as the fruit in frFR_cat8. The Canadian professions come from here.
  return makeWordList({
      U"acteur",      U"agriculteur",    U"architecte",  U"astronaute",   U"avocat",     U"bijoutier",
      U"biologiste",  U"boucher",        U"boulanger",   U"camioneur",    U"chanteur",   U"charpentier",
      U"chirurgien",  U"coiffeur",       U"comptable",   U"concierge",    U"conducteur", U"conseiller",
      U"cuisinier",   U"dentiste",       U"développeur", U"dj",           U"domestique", U"éboueur",
      U"écrivain",    U"électricien",    U"enfermière",  U"facteur",      U"horloger",   U"ingénieur",
      U"journaliste", U"juge",           U"libraire",    U"mannequin",    U"mécanicien", U"médecin",
      U"moniteur",    U"nounou",         U"ouvrier",     U"pêcheur",      U"peintre",    U"pharmacien",
      U"pilote",      U"plombier",       U"policier",    U"pompier",      U"professeur", U"psychiatre",
      U"psychologue", U"réceptionniste", U"reporter",    U"scientifique", U"secrétaire", U"serveur",
      U"toreador",    U"traducteur",     U"vétérinaire",
  });
}

// TV Shows
WordList frFR_cat14() {
  // All but seven of these 46 titles are repeated in the Canadian list, which does not forward
  // here because it adds many more. A spelling changed on one side only would make the same
  // programme two different strings in the two tables. The leading articles "la", "le" and "les"
  // count in the order.
  return makeWordList({
      U"american dream", U"borgia",         U"braquo",          U"candice renoir", U"cannabis",
      U"code lyoko",     U"crossing lines", U"disparue",        U"dix pour cent",  U"doug",
      U"engrenages",     U"guyane",         U"highlander",      U"jour polaire",   U"kaamelott",
      U"la stagiaire",   U"le passager",    U"le transporteur", U"le voyageur",    U"les revenants",
      U"les témoins",    U"mafiosa",        U"maison close",    U"marseille",      U"maya the bee",
      U"missions",       U"panthers",       U"power rangers",   U"profilage",      U"pyjamasques",
      U"ransom",         U"sonic boom",     U"sorjonen",        U"spotless",       U"superhigh",
      U"taken",          U"taxi brooklyn",  U"the collection",  U"the missing",    U"the young pope",
      U"titanic",        U"total drama",    U"totally spies",   U"tunnel",         U"versailles",
      U"witch",
  });
}

// Uses the getters defined above and no other language, so the French table can change only
// through an edit to these lists or to the two helper functions that build lists and tables.
WordTable getWords_frFR() {
  // The order of the names decides which category a position stands for: counted from zero, food
  // is at 0 and the TV shows at 13. The numbers in the names have no effect on it. All fourteen
  // getters share one type, so a swapped pair would compile and put, say, cities under the
  // position of body.
  return makeWordTable({frFR_cat1, frFR_cat2, frFR_cat3, frFR_cat4, frFR_cat5, frFR_cat6, frFR_cat7,
                        frFR_cat8, frFR_cat9, frFR_cat10, frFR_cat11, frFR_cat12, frFR_cat13, frFR_cat14});
}

}  // namespace scarecrow
