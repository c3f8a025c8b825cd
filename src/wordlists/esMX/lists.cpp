/*
 * Supplies the Mexican Spanish words of a word game-style table, category by category. Four
 * categories (house, movies, fruits and TV shows) carry their own words here; nine others forward
 * to the esES function of the same number, and the brands forward to enUS. Each getter takes no
 * argument, keeps no state of its own and returns a WordList by value. getWords_esMX hands the
 * fourteen getters to makeWordTable in category order. An edit to a borrowed esES or enUS list
 * therefore changes the Mexican words too.
 */
#include "wordlists/esMX/lists.h"

#include "wordlists/enUS/lists.h"
#include "wordlists/esES/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList esMX_cat1() { return esES_cat1(); }

// Animals
WordList esMX_cat2() { return esES_cat2(); }

// House
WordList esMX_cat3() {
  // The U prefix makes these char32_t literals, with one element for each code point. "colchón" is
  // 7 elements long, where UTF-8 would need 8 bytes because ó takes two. A word typed or read in
  // another encoding has to be converted before it can be compared with an entry. The list has its
  // own copy of the house words, so changes to the Spanish house list do not reach it.
  return makeWordList({
      U"alfombra",       U"almohada",   U"balde",         U"bandeja",      U"batidora",   U"bide",
      U"cama",           U"cocina",     U"colchón",       U"comedor",      U"congelador", U"cuadro",
      U"cuarto de baño", U"cuchara",    U"cuchillo",      U"despensa",     U"ducha",      U"embudo",
      U"escoba",         U"escritorio", U"espejo",        U"estante",      U"estufa",     U"florero",
      U"fregadero",      U"gabinete",   U"grifo",         U"habitación",   U"horno",      U"jabonera",
      U"jarra",          U"jarrón",     U"lámpara",       U"lavadero",     U"licuadora",  U"manija",
      U"mesa",           U"microondas", U"patio trasero", U"plato",        U"puerta",     U"radio",
      U"rallador",       U"rastrillo",  U"ratonera",      U"refrigerador", U"salero",     U"sartén",
      U"silla",          U"sofá",       U"taza",          U"tejado",       U"televisión", U"tendedero",
      U"tenedor",        U"vela",       U"ventana",       U"ventilador",
  });
}

// Cities
WordList esMX_cat4() { return esES_cat4(); }

// Body
WordList esMX_cat5() { return esES_cat5(); }

// Sports
WordList esMX_cat6() { return esES_cat6(); }

// Movies
WordList esMX_cat7() {
  // Titles are stored in lower case and sorted with the space ahead of letters, which is why "lo
  // imposible" comes before "logan". A leading article counts as part of the title, so those with
  // "el" stand under e and those with "la" under l. Spanish and English titles are mixed, so the
  // language of an entry cannot be assumed.
  return makeWordList({
      U"a la mala",
      U"abel",
      U"ace ventura",
      U"american pie",
      U"angry birds",
      U"apocalypto",
      U"avatar",
      U"babel",
      U"biutiful",
      U"buscando a dory",
      U"buscando a nemo",
      U"cazafantasmas",
      U"chicago",
      U"click",
      U"coco",
      U"como la espuma",
      U"deadpool",
      U"divergente",
      U"el círculo",
      U"el gran pequeño",
      U"el grinch",
      U"el hobbit",
      U"el infierno",
      U"el juez",
      U"el niño",
      U"el orfanato",
      U"el patriota",
      U"el plan b",
      U"el violinista",
      U"en sus zapatos",
      U"escuela de rock",
      U"et",
      U"frida",
      U"frozen",
      U"ghost",
      U"gravedad",
      U"hancock",
      U"hellboy",
      U"hulk",
      U"interstelar",
      U"jack reacher",
      U"jason bourne",
      U"jefe en pañales",
      U"kingsman",
      U"la cabaña",
      U"la dama de oro",
      U"la gran muralla",
      U"la la land",
      U"la máscara",
      U"la misma luna",
      U"la momia",
      U"la sedución",
      U"la torre oscura",
      U"lo imposible",
      U"logan",
      U"los croods",
      U"los minions",
      U"los otros",
      U"maléfica",
      U"mar adentro",
      U"miss bala",
      U"monster trucks",
      U"mujer maravilla",
      U"múltiple",
      U"náufrago",
      U"parque jurásico",
      U"power rangers",
      U"querido john",
      U"rambo",
      U"rudo",
      U"señales",
      U"shrek",
      U"si no despierto",
      U"sin nombre",
      U"the avengers",
      U"thor ragnarok",
      U"toy story",
      U"transformers",
      U"trascender",
      U"trolls",
      U"turbo",
      U"warcraft",
      U"wolverine",
      U"wonder",
      U"zona do crime",
      U"zootopía",
  });
}

// Fruits
WordList esMX_cat8() {
  // Mexican names such as "chabacano" and "durazno" are the reason for a list apart from the one
  // for Spain. "coco" is also an entry in esMX_cat7, so a word by itself does not tell which
  // category it came from; the category has to be kept beside it.
  return makeWordList({
      U"acerola",   U"aguacate",   U"anacardo",  U"cacao",   U"caqui",   U"carambola", U"cereza",
      U"chabacano", U"ciruela",    U"coco",      U"copoazú", U"durazno", U"frambuesa", U"fresa",
      U"granada",   U"granadilla", U"guanábana", U"guayaba", U"higo",    U"jambolán",  U"kiwi",
      U"lima",      U"limón",      U"mandarina", U"manga",   U"manzana", U"marula",    U"melón",
      U"mora",      U"naranja",    U"papaya",    U"pera",    U"piña",    U"plátano",   U"sandía",
      U"tamarindo", U"uva",        U"yambo",
  });
}

// Brands
WordList esMX_cat9() { return enUS_cat9(); }

// Songs
WordList esMX_cat10() { return esES_cat10(); }

// Objects
WordList esMX_cat11() { return esES_cat11(); }

// Countries
WordList esMX_cat12() { return esES_cat12(); }

// Professions
WordList esMX_cat13() { return esES_cat13(); }

// TV Shows
WordList esMX_cat14() {
  // The two columns are only layout: the order runs across each row and then down. "la vecina" is
  // followed by "las amazonas" because the space sorts before the s. A new title goes at its
  // sorted place, which moves the position of the entries after it.
  return makeWordList({
      U"a quien le vas", U"acapulco shore",
      U"amor eterno",    U"bar central",
      U"blue demon",     U"capadocia",
      U"carrusel",       U"conan",
      U"cuna de lobos",  U"dogma",
      U"dos hogares",    U"el césar",
      U"el chavo",       U"el chema",
      U"el dandy",       U"el incorrecto",
      U"el sultan",      U"el torito",
      U"enamorándonos",  U"esmeralda",
      U"hada madrina",   U"hoy",
      U"ingobernable",   U"la candidata",
      U"la doña",        U"la gata",
      U"la hermandad",   U"la isla",
      U"la madrastra",   U"la malquerida",
      U"la patrona",     U"la piloto",
      U"la tempestad",   U"la usurpadora",
      U"la vecina",      U"las amazonas",
      U"las aparicio",   U"las malcriadas",
      U"lip sync",       U"llena de amor",
      U"mar de amor",    U"maría mercedes",
      U"marimar",        U"masterchef",
      U"mi pecado",      U"nada personal",
      U"perseguidos",    U"quinceañera",
      U"rafaela",        U"rebelde",
      U"rosalinda",      U"rosario tijeras",
      U"rubí",           U"sabadazo",
      U"señora acero",   U"shark tank",
      U"sigue la risa",  U"sin tu mirada",
      U"soy tu dueña",   U"sr ávila",
      U"sueño de amor",  U"tanto amor",
      U"teresa",         U"tiro de gracia",
      U"todo o nada",    U"tres veces ana",
      U"vecinos",        U"yago",
  });
}

// Gathers the whole language in one value, the borrowed categories included, so the table does not
// show which words are shared with another language.
WordTable getWords_esMX() {
  // The getters are passed by name, without call parentheses, so this expression itself builds no
  // list. Position carries the category: counted from zero, esMX_cat8 with the fruits is at 7. All
  // of them have the same type, so the compiler would accept two swapped names.
  return makeWordTable({esMX_cat1, esMX_cat2, esMX_cat3, esMX_cat4, esMX_cat5, esMX_cat6, esMX_cat7,
                        esMX_cat8, esMX_cat9, esMX_cat10, esMX_cat11, esMX_cat12, esMX_cat13, esMX_cat14});
}

}  // namespace scarecrow
