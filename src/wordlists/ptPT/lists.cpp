/*
 * Puts together the word table of European Portuguese from borrowed lists and lists of its own.
 * Nine categories hand on the Brazilian list and category 9 the one of enUS, so an edit to a
 * borrowed list reaches this locale too. House, Movies, Songs and TV Shows are spelled out here
 * and go through makeWordList, which numbers and measures each text. getWords_ptPT then passes all
 * fourteen builders to makeWordTable, which calls them and files the results under 1 to 14.
 */
#include "wordlists/ptPT/lists.h"

#include "wordlists/enUS/lists.h"
#include "wordlists/ptBR/lists.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList ptPT_cat1() { return ptBR_cat1(); }

// Animals
WordList ptPT_cat2() { return ptBR_cat2(); }

// House
WordList ptPT_cat3() {
  // The place in this list becomes the word's id: "abajur" is 0, "casa de banho" 7 and "xícara"
  // 44. "casa de banho" takes 13 tiles, of which 11 are letters to find. A word put in before
  // "colchão", now 8, would make a stored 8 mean the new word, so additions belong at the end.
  return makeWordList({
      U"abajur",         U"almofada",      U"armário",   U"batedeira",     U"cadeira",     U"cama",
      U"candelabro",     U"casa de banho", U"colchão",   U"colher",        U"copa",        U"cozinha",
      U"duche",          U"escrivaninha",  U"esfregona", U"estante",       U"estendal",    U"faca",
      U"fogão",          U"frigorífico",   U"garfo",     U"guarda-roupas", U"janela",      U"lareira",
      U"liquidificador", U"lustre",        U"mesa",      U"micro-ondas",   U"pia",         U"poltrona",
      U"porta",          U"quarto",        U"quintal",   U"retrete",       U"sala",        U"sofá",
      U"talher",         U"tanque",        U"televisão", U"telhado",       U"travesseiro", U"urinol",
      U"vassoura",       U"ventilador",    U"xícara",
  });
}

// Cities
WordList ptPT_cat4() { return ptBR_cat4(); }

// Body
WordList ptPT_cat5() { return ptBR_cat5(); }

// Sports
WordList ptPT_cat6() { return ptBR_cat6(); }

// Movies
WordList ptPT_cat7() {
  // Titles keep their hyphens, spaces and apostrophes, which get a tile but need not be found:
  // "wall-e" has 6 tiles and 5 letters, "god's comedy" 12 tiles and 10 letters.
  return makeWordList({
      U"a cabana",
      U"a caixa",
      U"a idade do gelo",
      U"a múmia",
      U"a origem",
      U"a vida é bela",
      U"alice",
      U"alien",
      U"amadeus",
      U"aniki bóbó",
      U"apocalypse now",
      U"april captains",
      U"avatar",
      U"batman",
      U"ben-hur",
      U"blood",
      U"cães danados",
      U"casablanca",
      U"cassino",
      U"cidade de deus",
      U"cinema paradiso",
      U"coco",
      U"deadpool",
      U"doutor estranho",
      U"dunkirk",
      U"forrest gump",
      U"frozen",
      U"get a life",
      U"gladiador",
      U"god's comedy",
      U"gran torino",
      U"gravidade",
      U"harry potter",
      U"homem aranha",
      U"homem de ferro",
      U"indiana jones",
      U"interestelar",
      U"jaime",
      U"kill bill",
      U"la la land",
      U"logan",
      U"looper",
      U"mad max",
      U"maléfica",
      U"matrix",
      U"memento",
      U"o aviso",
      U"o padrinho",
      U"o pianista",
      U"o rei leão",
      U"o sexto sentido",
      U"oldboy",
      U"os imortais",
      U"os intocáveis",
      U"os mercenários",
      U"os vingadores",
      U"pecado fatal",
      U"psico",
      U"pulp fiction",
      U"rambo",
      U"rio",
      U"rocky",
      U"sacanas sem lei",
      U"seven",
      U"shrek",
      U"sorte nula",
      U"superman",
      U"tabu",
      U"taxi driver",
      U"tentação",
      U"too late",
      U"toy story",
      U"trainspotting",
      U"transformers",
      U"tubarão",
      U"up",
      U"v de vingança",
      U"wall-e",
      U"whiplash",
      U"zona j",
  });
}

// Fruits
WordList ptPT_cat8() { return ptBR_cat8(); }

// Brands
WordList ptPT_cat9() { return enUS_cat9(); }

// Songs
WordList ptPT_cat10() {
  // Two texts stand here twice, "o tempo" with ids 27 and 28 and "regras" with 32 and 33. Each
  // copy is dealt on its own, and taking one out would move the id of every song after it.
  return makeWordList({
      U"a day of sun",  U"a nossa vez",   U"a vida toda",  U"ampulheta",     U"anywhere",
      U"casa comigo",   U"ciúme",         U"despacito",    U"downtown",      U"échame la culpa",
      U"el camarón",    U"és minha vida", U"espera",       U"feel it still", U"havana",
      U"how long",      U"i feel love",   U"já não",       U"lado a lado",   U"let you down",
      U"minha flor",    U"não comeces",   U"nem morta",    U"new rules",     U"no es amor",
      U"no más",        U"o clima",       U"o tempo",      U"o tempo",       U"oquelávai",
      U"pensa bem",     U"perfect",       U"regras",       U"regras",        U"rockstar",
      U"salto alto",    U"se ela vai",    U"shape of you", U"silence",       U"só eu sei",
      U"sua cara",      U"sussurro",      U"thunder",      U"trevo",         U"vamos tentar",
      U"walk on water", U"what about us", U"wolves",
  });
}

// Objects
WordList ptPT_cat11() { return ptBR_cat11(); }

// Countries
WordList ptPT_cat12() { return ptBR_cat12(); }

// Professions
WordList ptPT_cat13() { return ptBR_cat13(); }

// TV Shows
WordList ptPT_cat14() {
  // Ids run from 0 for "água de mar" to 41 for "uma aventura". The lists are laid out in rows of
  // three, but only the order counts, not the line breaks.
  return makeWordList({
      U"água de mar",     U"anjo selvagem",   U"big brother",
      U"canal panda",     U"cartoon network", U"curto circuito",
      U"deixa-me amar",   U"depois do adeus", U"desporto",
      U"disney channel",  U"disney junior",   U"fala-me de amor",
      U"filha do mar",    U"floribella",      U"fox",
      U"gato fedorento",  U"globo",           U"ídolos",
      U"laços de sangue", U"lua vermelha",    U"maternidade",
      U"meu amor",        U"mistura fina",    U"mundo meu",
      U"ninguém como tu", U"o fura-vidas",    U"o tal canal",
      U"o teu olhar",     U"odisseia",        U"paraíso filmes",
      U"remédio santo",   U"rosa fogo",       U"sabadabadu",
      U"sic notícias",    U"sinais de vida",  U"telejornal",
      U"tempo de viver",  U"tu e eu",         U"tvi",
      U"último a sair",   U"um mundo catita", U"uma aventura",
  });
}

// The entry for this locale: Words calls it when the language code and the country code join to
// "ptPT".
WordTable getWords_ptPT() {
  // The functions are passed without being called, and their order alone gives the category ids:
  // ptPT_cat3 is House because it stands third. Swapping two of them would put words under the
  // wrong category name.
  return makeWordTable({ptPT_cat1, ptPT_cat2, ptPT_cat3, ptPT_cat4, ptPT_cat5, ptPT_cat6, ptPT_cat7,
                        ptPT_cat8, ptPT_cat9, ptPT_cat10, ptPT_cat11, ptPT_cat12, ptPT_cat13, ptPT_cat14});
}

}  // namespace scarecrow
