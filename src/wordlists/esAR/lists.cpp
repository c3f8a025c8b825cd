/*
 * Builds the word lists for the Spanish of Argentina, mostly by passing on lists from elsewhere.
 * Categories 3, 7, 8 and 14 are written out here, 9 comes from enUS, and the other nine are the
 * esES lists unchanged. An edit to a borrowed esES list therefore alters both kinds of Spanish.
 * Category 9 goes straight to enUS and not through esES_cat9, so brands given to esES alone would
 * not arrive here. getWords_esAR then puts the functions into one table in category order.
 */
#include "wordlists/esAR/lists.h"

#include "wordlists/enUS/lists.h"
#include "wordlists/esES/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList esAR_cat1() { return esES_cat1(); }

// Animals
WordList esAR_cat2() { return esES_cat2(); }

// House
WordList esAR_cat3() {
  // Differs from esES_cat3 in three words: "cacerola" for "cazuela", "heladera" for "nevera" and
  // "pileta" for "fregadero". The other 55 entries are the same in both and have to be maintained
  // twice. The regional choice reaches this category alone: objects come from esES_cat11, where
  // "cazuela" and "fregadero" appear.
  return makeWordList({
      U"alfombra", U"almohada",       U"balde",      U"bandeja",       U"batidora",   U"bide",
      U"cacerola", U"cama",           U"cocina",     U"colchón",       U"comedor",    U"congelador",
      U"cuadro",   U"cuarto de baño", U"cuchara",    U"cuchillo",      U"despensa",   U"ducha",
      U"embudo",   U"escoba",         U"escritorio", U"espejo",        U"estante",    U"estufa",
      U"florero",  U"gabinete",       U"grifo",      U"habitación",    U"heladera",   U"horno",
      U"jabonera", U"jarra",          U"jarrón",     U"lámpara",       U"lavadero",   U"licuadora",
      U"manija",   U"mesa",           U"microondas", U"patio trasero", U"pileta",     U"plato",
      U"puerta",   U"radio",          U"rallador",   U"rastrillo",     U"ratonera",   U"salero",
      U"silla",    U"sofá",           U"taza",       U"tejado",        U"televisión", U"tendedero",
      U"tenedor",  U"vela",           U"ventana",    U"ventilador",
  });
}

// Cities
WordList esAR_cat4() { return esES_cat4(); }

// Body
WordList esAR_cat5() { return esES_cat5(); }

// Sports
WordList esAR_cat6() { return esES_cat6(); }

// Movies
WordList esAR_cat7() {
  // Almost a copy of esES_cat7: it has "extraordinario" and "looper", which that list lacks, and
  // leaves out its "wonder". A film meant for both kinds of Spanish must be added in both places.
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
      U"extraordinario",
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
      U"looper",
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
      U"wonder woman",
      U"zootopia",
  });
}

// Fruits
WordList esAR_cat8() {
  // Seven fruits have another name than in esES_cat8, for example "palta" for "aguacate",
  // "frutilla" for "fresa" and "durazno" for "melocotón". The remaining 31 are shared, so each
  // list comes to 38. A new fruit has to be entered in both, under its regional name.
  return makeWordList({
      U"acerola",   U"anacardo", U"ananá",      U"banana",    U"cacao",     U"caqui",   U"carambola",
      U"cereza",    U"ciruela",  U"coco",       U"copoazú",   U"damasco",   U"durazno", U"frambuesa",
      U"frutilla",  U"granada",  U"granadilla", U"guanábana", U"guayaba",   U"higo",    U"jambolán",
      U"kiwi",      U"lima",     U"limón",      U"mamón",     U"mandarina", U"manga",   U"manzana",
      U"marula",    U"melón",    U"mora",       U"naranja",   U"palta",     U"pera",    U"sandía",
      U"tamarindo", U"uva",      U"yambo",
  });
}

// Brands
WordList esAR_cat9() { return enUS_cat9(); }

// Songs
WordList esAR_cat10() { return esES_cat10(); }

// Objects
WordList esAR_cat11() { return esES_cat11(); }

// Countries
WordList esAR_cat12() { return esES_cat12(); }

// Professions
WordList esAR_cat13() { return esES_cat13(); }

// TV Shows
WordList esAR_cat14() {
  // Shares no title with esES_cat14, so neither list can stand in for the other.
  return makeWordList({
      U"alma pirata",    U"amor mío",
      U"antonella",      U"as if",
      U"botineras",      U"casi ángeles",
      U"cebollitas",     U"celeste",
      U"chiquititas",    U"cromo",
      U"cybersix",       U"el capo",
      U"el elegido",     U"el hipnotizador",
      U"el marginal",    U"entre caníbales",
      U"epitafios",      U"estocolmo",
      U"floricienta",    U"graduados",
      U"guapas",         U"hoy nos toca",
      U"kachorra",       U"lalola",
      U"las estrellas",  U"loco x vos",
      U"los roldán",     U"los simuladores",
      U"los únicos",     U"malparida",
      U"manuela",        U"montecristo",
      U"muñeca brava",   U"once",
      U"padre coraje",   U"patito feo",
      U"perla negra",    U"por amor a vos",
      U"puerto papel",   U"rebelde way",
      U"resistiré",      U"rincón de luz",
      U"run coyote run", U"sexo urbano",
      U"son amores",     U"son de fierro",
      U"sos mi vida",    U"soy luna",
      U"sueña conmigo",  U"total wipeout",
      U"valientes",      U"vidas robadas",
      U"violetta",
  });
}

// The table mixes functions written here with thin forwarders, and both look alike from outside.
// Should a borrowed category need words of its own, replace the body of its function here; the
// entry in the table stays as it is.
WordTable getWords_esAR() {
  // Keep the functions in number order, since nothing but the position links an entry to its
  // topic.
  return makeWordTable({esAR_cat1, esAR_cat2, esAR_cat3, esAR_cat4, esAR_cat5, esAR_cat6, esAR_cat7,
                        esAR_cat8, esAR_cat9, esAR_cat10, esAR_cat11, esAR_cat12, esAR_cat13, esAR_cat14});
}

}  // namespace scarecrow
