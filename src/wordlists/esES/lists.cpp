/*
 * Builds the word lists for the Spanish of Spain and gathers their functions into a table.
 * Thirteen categories are spelled out here through makeWordList; brands alone are taken from enUS.
 * The file also serves as a base for esAR, which returns nine of these lists as they are: 1, 2, 4,
 * 5, 6, 10, 11, 12 and 13. Check the effect on Argentina before changing any of them. Categories
 * 3, 7, 8 and 14 have separate esAR versions, so changes to those stay in Spain.
 */
#include "wordlists/esES/lists.h"

#include "wordlists/enUS/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList esES_cat1() {
  // The U prefix makes each literal a char32_t string, so an accented letter written as one code
  // point is one element. "atún" then has a length of four, where UTF-8 would need five bytes. The
  // source must be saved in the encoding the compiler expects, or the accented letters are decoded
  // wrongly.
  return makeWordList({
      U"albóndiga", U"arroz",      U"asado",       U"atún",          U"beicon", U"camarón",      U"carne",
      U"cereal",    U"chicharrón", U"chocolate",   U"crema de maiz", U"crepe",  U"ensalada",     U"frijol",
      U"galleta",   U"guacamole",  U"hamburguesa", U"helado",        U"huevo",  U"langosta",     U"lasaña",
      U"leche",     U"maíz",       U"oliva",       U"paella",        U"pan",    U"papas fritas", U"pasta",
      U"pastel",    U"patata",     U"pizza",       U"pollo",         U"queso",  U"salame",       U"salchicha",
      U"salmón",    U"salsa",      U"sashimi",     U"sfiha",         U"sopa",   U"strogonoff",   U"sushi",
      U"taco",      U"yuca",
  });
}

// Animals
WordList esES_cat2() {
  // Sorted as if the accents were not there: "águila" stands second, between "abeja" and "alce".
  // Sorting the entries again by plain char32_t value would break this, because "á" is U+00E1 and
  // "z" is U+007A, which would send "águila" behind "zorro". "langosta" is also a food in
  // esES_cat1, so the same string occurs under two topics.
  return makeWordList({
      U"abeja",      U"águila",   U"alce",      U"anguila",   U"araña",       U"ardilla",    U"armadillo",
      U"avestruz",   U"avispa",   U"ballena",   U"buey",      U"búfalo",      U"búho",       U"caballo",
      U"cabra",      U"caimán",   U"calamar",   U"camello",   U"cangrejo",    U"canguro",    U"caracol",
      U"castor",     U"cebra",    U"cerdo",     U"chimpancé", U"ciervo",      U"cisne",      U"cocodrilo",
      U"conejo",     U"cordero",  U"coyote",    U"cucaracha", U"cuervo",      U"delfín",     U"elefante",
      U"erizo",      U"foca",     U"gacela",    U"gallina",   U"ganso",       U"gato",       U"gaviota",
      U"golondrina", U"gorila",   U"gorrión",   U"halcón",    U"hámster",     U"hiena",      U"hipopótamo",
      U"hormiga",    U"hurón",    U"iguana",    U"jaguar",    U"jirafa",      U"koala",      U"lagarto",
      U"langosta",   U"lémur",    U"león",      U"leopardo",  U"liebre",      U"llama",      U"lobo",
      U"mapache",    U"mariposa", U"morsa",     U"mosquito",  U"mula",        U"murciélago", U"nutria",
      U"oruga",      U"oso",      U"ostra",     U"oveja",     U"paloma",      U"panda",      U"pantera",
      U"pato",       U"pavo",     U"pavo real", U"pelícano",  U"perro",       U"piojo",      U"poni",
      U"puma",       U"rata",     U"ratón",     U"reno",      U"rinoceronte", U"salamandra", U"sapo",
      U"serpiente",  U"tapir",    U"tejón",     U"tiburón",   U"tigre",       U"topo",       U"tortuga",
      U"tucán",      U"zorro",
  });
}

// House
WordList esES_cat3() {
  // esAR_cat3 does not call this function, so a household word common to both regions has to be
  // added there as well. Several entries, such as "cuchillo", "espejo" and "mesa", are repeated in
  // esES_cat11; removing one here leaves it among the objects.
  return makeWordList({
      U"alfombra", U"almohada",       U"balde",      U"bandeja",    U"batidora",      U"bide",
      U"cama",     U"cazuela",        U"cocina",     U"colchón",    U"comedor",       U"congelador",
      U"cuadro",   U"cuarto de baño", U"cuchara",    U"cuchillo",   U"despensa",      U"ducha",
      U"embudo",   U"escoba",         U"escritorio", U"espejo",     U"estante",       U"estufa",
      U"florero",  U"fregadero",      U"gabinete",   U"grifo",      U"habitación",    U"horno",
      U"jabonera", U"jarra",          U"jarrón",     U"lámpara",    U"lavadero",      U"licuadora",
      U"manija",   U"mesa",           U"microondas", U"nevera",     U"patio trasero", U"plato",
      U"puerta",   U"radio",          U"rallador",   U"rastrillo",  U"ratonera",      U"salero",
      U"silla",    U"sofá",           U"taza",       U"tejado",     U"televisión",    U"tendedero",
      U"tenedor",  U"vela",           U"ventana",    U"ventilador",
  });
}

// Cities
WordList esES_cat4() {
  // Names are in their Spanish form, such as "londres" and "nueva york", so an English spelling
  // does not match them. "macao" and "mónaco" are found among the countries in esES_cat12 too.
  // Names can hold more than one space: "rio de janeiro" is 14 characters long with two spaces,
  // which leaves 12 letters.
  return makeWordList({
      U"ámsterdam",    U"atenas",     U"barcelona",      U"berlín",      U"bruselas",      U"budapest",
      U"buenos aires", U"cannes",     U"chicago",        U"copenhague",  U"córdoba",       U"dubai",
      U"dublín",       U"estanbul",   U"florencia",      U"ginebra",     U"hong kong",     U"las vegas",
      U"lisboa",       U"liverpool",  U"londres",        U"los ángeles", U"macao",         U"madrid",
      U"mánchester",   U"miami",      U"milán",          U"mónaco",      U"moscú",         U"munich",
      U"niza",         U"nueva york", U"orlando",        U"oslo",        U"oxford",        U"parís",
      U"pisa",         U"praga",      U"rio de janeiro", U"roma",        U"san francisco", U"sevilla",
      U"siena",        U"tokio",      U"toronto",        U"valencia",    U"vancouver",     U"venecia",
      U"viena",        U"zúrich",
  });
}

// Body
WordList esES_cat5() {
  // Each entry is a single word, unlike the cities or the films, so trying out this category alone
  // does not show whether spaces are handled. Lengths start at three letters with "ojo", "pie" and
  // "uña"; in the last of these the ñ is a letter in its own right and not an n with a removable
  // accent.
  return makeWordList({
      U"abdomen", U"antebrazo", U"axila",  U"barbilla",  U"boca",    U"brazo",    U"cabeza",  U"cadera",
      U"canilla", U"cara",      U"ceja",   U"cerebro",   U"cintura", U"codo",     U"columna", U"corazón",
      U"cráneo",  U"cuello",    U"dedo",   U"diente",    U"espalda", U"estómago", U"frente",  U"garganta",
      U"hígado",  U"hombro",    U"hueso",  U"intestino", U"labio",   U"lengua",   U"lumbar",  U"mano",
      U"mejilla", U"mentón",    U"muñeca", U"muslo",     U"nariz",   U"nuca",     U"ojo",     U"ombligo",
      U"oreja",   U"palma",     U"pecho",  U"pelo",      U"pestaña", U"pie",      U"pierna",  U"pulgar",
      U"pulmón",  U"rodilla",   U"sangre", U"suela",     U"talón",   U"tobillo",  U"uña",
  });
}

// Sports
WordList esES_cat6() {
  // One entry can be the beginning of another: "fútbol" is followed by "fútbol playa" and "fútbol
  // sala". A comparison by prefix would take the first for the other two, so whole strings must be
  // compared. "vela" is a sport here but is listed under house and objects as well, and "remo" is
  // both a sport and an object.
  return makeWordList({
      U"ajedrez",    U"alpinismo",    U"automovilismo",   U"bádminton", U"baloncesto",   U"balonmano",
      U"béisbol",    U"boxeo",        U"canoaje",         U"ciclismo",  U"críquet",      U"equitación",
      U"esgrima",    U"esquí",        U"fisioculturismo", U"fútbol",    U"fútbol playa", U"fútbol sala",
      U"gimnasia",   U"golf",         U"hockey",          U"judo",      U"karate",       U"mma",
      U"montañismo", U"motociclismo", U"motocrós",        U"natación",  U"paintball",    U"parkour",
      U"patinaje",   U"polo",         U"rápel",           U"remo",      U"rugby",        U"skateboard",
      U"snowboard",  U"sófbol",       U"taekwondo",       U"tenis",     U"tiro",         U"trampolín",
      U"triatlón",   U"vela",         U"voleibol",
  });
}

// Movies
WordList esES_cat7() {
  // Articles are part of the title and count in the order, so "el grinch" is found under e and "la
  // momia" under l. "et" has just two characters, the shortest entry in this list, and "wonder" is
  // also the start of "wonder woman". Code that sets a minimum length or matches by prefix has to
  // allow for these.
  return makeWordList({
      U"ace ventura",
      U"american pie",
      U"angry birds",
      U"apocalypto",
      U"avatar",
      U"buscando a dory",
      U"buscando a nemo",
      U"cazafantasmas",
      U"chicago",
      U"click",
      U"como la espuma",
      U"deadpool",
      U"divergente",
      U"el bebé jefazo",
      U"el círculo",
      U"el grinch",
      U"el hobbit",
      U"el juez",
      U"el niño",
      U"el orfanato",
      U"el patriota",
      U"el plan b",
      U"en sus zapatos",
      U"escuela de rock",
      U"et",
      U"frozen",
      U"ghost",
      U"gravity",
      U"hancock",
      U"hellboy",
      U"hulk",
      U"interstellar",
      U"jack reacher",
      U"jason bourne",
      U"kingsman",
      U"la cabaña",
      U"la dama de oro",
      U"la gran muralla",
      U"la la land",
      U"la máscara",
      U"la momia",
      U"la torre oscura",
      U"lo imposible",
      U"logan",
      U"los croods",
      U"los minions",
      U"los otros",
      U"los vengadores",
      U"maléfica",
      U"mar adentro",
      U"monster trucks",
      U"múltiple",
      U"náufrago",
      U"parque jurásico",
      U"power rangers",
      U"querido john",
      U"rambo",
      U"señales",
      U"shrek",
      U"si no despierto",
      U"sr y sra smith",
      U"toy story",
      U"transcendence",
      U"transformers",
      U"trolls",
      U"turbo",
      U"warcraft",
      U"wolverine",
      U"wonder",
      U"wonder woman",
      U"zootopia",
  });
}

// Fruits
WordList esES_cat8() {
  // These are the names used in Spain; esAR_cat8 keeps its own list because some fruits are called
  // differently there. "piña" here corresponds to "ananá" there, and "plátano" to "banana".
  // Replacing the esAR list with a call to this one would lose those names.
  return makeWordList({
      U"acerola",    U"aguacate",  U"albaricoque", U"anacardo", U"cacao",     U"caqui",     U"carambola",
      U"cereza",     U"ciruela",   U"coco",        U"copoazú",  U"frambuesa", U"fresa",     U"granada",
      U"granadilla", U"guanábana", U"guayaba",     U"higo",     U"jambolán",  U"kiwi",      U"lima",
      U"limón",      U"mandarina", U"manga",       U"manzana",  U"marula",    U"melocotón", U"melón",
      U"mora",       U"naranja",   U"papaya",      U"pera",     U"piña",      U"plátano",   U"sandía",
      U"tamarindo",  U"uva",       U"yambo",
  });
}

// Brands
WordList esES_cat9() { return enUS_cat9(); }

// Songs
WordList esES_cat10() {
  // Some titles are English, and "black or white", "havana", "perfect" and "rockstar" occur in
  // enGB_cat10 too. They are separate copies: a correction in one list does not reach the other.
  // It does reach Argentina, since esAR_cat10 returns this list.
  return makeWordList({
      U"adiós amor",      U"ahora dice",   U"báilame",       U"bella y sensual", U"besos en guerra",
      U"black or white",  U"bonita",       U"chantaje",      U"como antes",      U"corazón",
      U"criminal",        U"danza kuduro", U"déjate llevar", U"despacito",       U"díganle",
      U"échame la culpa", U"el amante",    U"el farsante",   U"el patio",        U"el perdón",
      U"es tarde",        U"havana",       U"hey dj",        U"imitadora",       U"krippy kush",
      U"la gozadera",     U"luna llena",   U"mayores",       U"me enamoré",      U"me rehúso",
      U"mi gente",        U"perfect",      U"perro fiel",    U"que va",          U"robarte un beso",
      U"rockstar",        U"safari",       U"se preparó",    U"shape of you",    U"si tú la ves",
      U"soy peor",        U"tu foto",      U"vida loca",     U"vivir mi vida",   U"vuelve",
  });
}

// Objects
WordList esES_cat11() {
  // The order treats ñ like n, so "pañal" comes before "pantalla": compared as "panal" and
  // "pantalla", the fourth letters a and t decide. A Spanish dictionary sort places ñ after n and
  // would swap the two. Follow the order used here when adding a word, so that a reader looking
  // for duplicates finds it in the expected place.
  return makeWordList({
      U"abanico",
      U"aguja",
      U"alfombra",
      U"almohada",
      U"antorcha",
      U"armónica",
      U"asiento",
      U"ataúd",
      U"balde",
      U"balsa",
      U"bandeja",
      U"barco",
      U"barril",
      U"bastón",
      U"bidé",
      U"bota",
      U"botas de futbol",
      U"botella",
      U"brújula",
      U"caja fuerte",
      U"cajón",
      U"calcetín",
      U"campana",
      U"candado",
      U"candelabro",
      U"carpeta",
      U"cartera",
      U"cazuela",
      U"cenicero",
      U"cepillo",
      U"cerbatana",
      U"cerradura",
      U"cesta",
      U"chal",
      U"chaqueta",
      U"chupete",
      U"coctelera",
      U"cometa",
      U"corbata",
      U"corona",
      U"coturno",
      U"cremallera",
      U"cuaderno",
      U"cuadro",
      U"cuchillo",
      U"cuerda",
      U"desatascador",
      U"despertador",
      U"elástico",
      U"embudo",
      U"enjugador",
      U"enrutador",
      U"escarbadientes",
      U"escoba",
      U"escritorio",
      U"espejo",
      U"estuche",
      U"faro",
      U"fax",
      U"fiambrera",
      U"flauta",
      U"florero",
      U"foto",
      U"fregadero",
      U"fuente de beber",
      U"gafas",
      U"gafas de sol",
      U"gargantilla",
      U"grabadora",
      U"grapadora",
      U"grifo",
      U"guante",
      U"guitarra",
      U"herradura",
      U"hierro",
      U"hilo",
      U"hoja",
      U"horno",
      U"imán",
      U"inhalador",
      U"insecticida",
      U"jabonera",
      U"jarra",
      U"jarrón",
      U"jaula",
      U"joya",
      U"lámpara",
      U"lapicero",
      U"lápiz",
      U"lata",
      U"libro",
      U"linterna",
      U"llave",
      U"llavero",
      U"machete",
      U"maleta",
      U"manija",
      U"martillo",
      U"mechero",
      U"mesa",
      U"microondas",
      U"mochila",
      U"muleta",
      U"navaja",
      U"pañal",
      U"pantalla",
      U"pantalones",
      U"peine",
      U"pelota",
      U"piedra",
      U"pincel",
      U"pinza",
      U"plato",
      U"pulsera",
      U"radio",
      U"rallador",
      U"ratonera",
      U"regadera",
      U"regla",
      U"reloj",
      U"remo",
      U"revista",
      U"rifle",
      U"rímel",
      U"riñonera",
      U"ruleta",
      U"sacapuntas",
      U"salero",
      U"sandalia",
      U"tanque",
      U"tarjeta",
      U"taza",
      U"teclado",
      U"telar",
      U"televisión",
      U"tenedor",
      U"tijera",
      U"traje",
      U"trofeo",
      U"uniforme",
      U"urna",
      U"vela",
      U"ventana",
      U"zapato",
  });
}

// Countries
WordList esES_cat12() {
  // Covers more than sovereign states: "antártida", "groenlandia", "bermudas" and "jersey" are
  // entries too. Checking the list against a register of states would therefore report them as
  // extra. Since esAR_cat12 forwards to this function, adding or dropping a country here changes
  // both Spanish tables at once.
  return makeWordList({
      U"albania",    U"alemania",  U"angola",    U"antártida",    U"argelia",    U"argentina",
      U"armenio",    U"australia", U"austria",   U"azerbaiyán",   U"barbados",   U"bélgica",
      U"bermudas",   U"bolivia",   U"brasil",    U"bulgaria",     U"camboya",    U"camerún",
      U"canadá",     U"chile",     U"china",     U"chipre",       U"colombia",   U"croacia",
      U"cuba",       U"dinamarca", U"ecuador",   U"egipto",       U"eslovaquia", U"eslovenia",
      U"españa",     U"estonia",   U"etiopía",   U"filipinas",    U"finlandia",  U"francia",
      U"gabón",      U"ghana",     U"grecia",    U"groenlandia",  U"guatemala",  U"guayana",
      U"guinea",     U"haití",     U"honduras",  U"hungría",      U"india",      U"indonesia",
      U"irak",       U"irán",      U"irlanda",   U"islandia",     U"israel",     U"italia",
      U"jamaica",    U"japón",     U"jersey",    U"jordania",     U"kazajistán", U"kenia",
      U"kuwait",     U"letonia",   U"líbano",    U"liberia",      U"libia",      U"lituania",
      U"luxemburgo", U"macao",     U"macedonia", U"madagascar",   U"malasia",    U"maldivas",
      U"malta",      U"marruecos", U"méxico",    U"mónaco",       U"mongolia",   U"mozambique",
      U"nepal",      U"nicaragua", U"nigeria",   U"noruega",      U"pakistán",   U"panamá",
      U"paraguay",   U"perú",      U"polonia",   U"portugal",     U"qatar",      U"rumania",
      U"rusia",      U"senegal",   U"serbia",    U"singapur",     U"somalia",    U"sudán",
      U"suecia",     U"suiza",     U"surinam",   U"tailandia",    U"taiwán",     U"tanzania",
      U"togo",       U"tonga",     U"túnez",     U"turkmenistán", U"turquía",    U"ucrania",
      U"uganda",     U"uruguay",   U"vaticano",  U"venezuela",    U"yibuti",     U"zimbabue",
      U"zímbia",
  });
}

// Professions
WordList esES_cat13() {
  // Holds more than one word for some trades, such as "fontanero" and "plomero" or "doctor" and
  // "médico". They are independent entries, so an answer of "plomero" does not equal "fontanero"
  // in a plain comparison. The same words serve Argentina through esAR_cat13, so removing one of a
  // pair takes it away there too. "llavero" is also among the objects in esES_cat11.
  return makeWordList({
      U"abogado",        U"actor",        U"administrador", U"agricultor", U"agrónomo",      U"albañil",
      U"arquitecto",     U"asistente",    U"atleta",        U"bancario",   U"barman",        U"basurero",
      U"bibliotecario",  U"biólogo",      U"bombero",       U"camarero",   U"camionero",     U"cantante",
      U"carnicero",      U"carpintero",   U"cartero",       U"cazador",    U"cerrajero",     U"cientista",
      U"cirujano",       U"cocinero",     U"conductor",     U"confitero",  U"contador",      U"contratista",
      U"costurera",      U"delegado",     U"dentista",      U"diseñador",  U"distribuidor",  U"doctor",
      U"economista",     U"electricista", U"enfermero",     U"escritor",   U"farmacéutico",  U"físico",
      U"fisioterapeuta", U"fontanero",    U"fotógrafo",     U"gobernanta", U"ingeniero",     U"investigador",
      U"juez",           U"llavero",      U"maestro",       U"marinaro",   U"matemático",    U"mecánico",
      U"médico",         U"músico",       U"negociante",    U"niñera",     U"nutricionista", U"operador",
      U"panadero",       U"peluquero",    U"periodista",    U"pescador",   U"piloto",        U"pintor",
      U"plomero",        U"policía",      U"político",      U"portero",    U"profesor",      U"programador",
      U"psicólogo",      U"secretario",   U"soldado",       U"taxista",
  });
}

// TV Shows
WordList esES_cat14() {
  // Used for Spain alone, as esAR_cat14 has its own shows. A space sorts before any letter and
  // accents are ignored, which puts "sé quién eres" ahead of "seis hermanas": after "se" the first
  // continues with a space, the second with an i. Accents remain part of the stored text, so
  // "merli" without one does not equal "merlí".
  return makeWordList({
      U"águila roja",    U"allí abajo",    U"apaches",       U"bajo sospecha", U"bandolera",
      U"buenafuente",    U"cheers",        U"cites",         U"crematorio",    U"david el gnomo",
      U"el barco",       U"el incidente",  U"el internado",  U"el príncipe",   U"estoy vivo",
      U"friends",        U"gran hermano",  U"gran hotel",    U"gran reserva",  U"isabel",
      U"justicia ciega", U"la embajada",   U"la peste",      U"la voz kids",   U"la zona",
      U"los serrano",    U"los simpsons",  U"masterchef",    U"merlí",         U"nit i dia",
      U"paquita salas",  U"pasapalabra",   U"pocoyó",        U"pulsaciones",   U"refugiados",
      U"salvados",       U"sé quién eres", U"seis hermanas", U"sin identidad", U"the young pope",
      U"titanic",        U"velvet",        U"vis a vis",     U"yo soy bea",
  });
}

// Brings the thirteen lists written here and the borrowed brands together behind one call. esAR
// does not go through this table: it calls the category functions directly, so reordering the
// entries here would not alter the Argentine table, while editing a shared list would.
WordTable getWords_esES() {
  // Entry n belongs to category n, so esES_cat9 has to keep the ninth place although it merely
  // forwards to enUS. Leaving it out would move songs and everything after them one place forward,
  // and those positions would no longer agree with the other languages.
  return makeWordTable({esES_cat1, esES_cat2, esES_cat3, esES_cat4, esES_cat5, esES_cat6, esES_cat7,
                        esES_cat8, esES_cat9, esES_cat10, esES_cat11, esES_cat12, esES_cat13, esES_cat14});
}

}  // namespace scarecrow
