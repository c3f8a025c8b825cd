/*
 * Supplies the Brazilian Portuguese words in the same shape as the Italian ones: functions that
 * each turn a braced list of char32_t literals into a WordList, and getWords_ptBR, which gathers
 * those functions into a WordTable. The categories come in the same order as in Italian, so a
 * given position means the same subject in both languages. The words at a given index inside a
 * category do not correspond, since the lists are written independently and differ in length.
 * Accented letters are frequent here, which affects sorting, length and comparison.
 */
#include "wordlists/ptBR/lists.h"

#include "wordlists/wordlists.h"

namespace scarecrow {

// Food
WordList ptBR_cat1() {
  // The list has 51 entries where the Italian food list has 48, and the first ones are "acarajé"
  // and "aragosta", so an index into one language's list cannot be reused to translate into the
  // other. Code that picks a word has to take its range from the list in hand. Local dishes such
  // as "moqueca" and "vatapá" have no Italian counterpart at all.
  return makeWordList({
      U"acarajé",  U"almôndega", U"arroz",       U"atum",      U"azeitona", U"bacon",    U"batata",
      U"biscoito", U"bolacha",   U"bolo",        U"camarão",   U"carne",    U"cereal",   U"chocolate",
      U"coxinha",  U"esfirra",   U"estrogonofe", U"feijão",    U"feijoada", U"frango",   U"hambúrguer",
      U"kibe",     U"lagosta",   U"lasanha",     U"leite",     U"linguiça", U"macarrão", U"mandioca",
      U"massa",    U"milho",     U"moqueca",     U"mortadela", U"omelete",  U"ovo",      U"panqueca",
      U"pão",      U"peixe",     U"pirão",       U"pizza",     U"presunto", U"queijo",   U"salame",
      U"salmão",   U"salsicha",  U"sashimi",     U"sopa",      U"sorvete",  U"sushi",    U"torresmo",
      U"torta",    U"vatapá",
  });
}

// Animals
WordList ptBR_cat2() {
  // Accented letters are sorted as their base letters, so "águia" stands between "abelha" and
  // "alce". By raw code point á is 225 and z is 122, which would place it after "zebra"; a binary
  // search with plain comparison therefore fails on this order. Some entries differ in a single
  // letter, such as "pomba" and "pombo" or "lagarta" and "lagarto". "frango" and "lagosta" are
  // also in the food list.
  return makeWordList({
      U"abelha",      U"águia",      U"alce",      U"andorinha", U"anta",       U"aranha",   U"avestruz",
      U"baleia",      U"barata",     U"boi",       U"borboleta", U"búfalo",     U"burro",    U"cabra",
      U"cachorro",    U"camelo",     U"canguru",   U"caracol",   U"caranguejo", U"carneiro", U"castor",
      U"cavalo",      U"chacal",     U"chimpanzé", U"cisne",     U"cobra",      U"coelho",   U"coiote",
      U"coruja",      U"corvo",      U"crocodilo", U"elefante",  U"enguia",     U"esquilo",  U"falcão",
      U"foca",        U"formiga",    U"frango",    U"furão",     U"gaivota",    U"ganso",    U"gato",
      U"gazela",      U"girafa",     U"golfinho",  U"gorila",    U"guaxinim",   U"hamster",  U"hiena",
      U"hipopótamo",  U"iguana",     U"jacaré",    U"jaguar",    U"javali",     U"lagarta",  U"lagarto",
      U"lagosta",     U"leão",       U"lebre",     U"lémure",    U"leopardo",   U"lhama",    U"lobo",
      U"lontra",      U"lula",       U"macaco",    U"morcego",   U"morsa",      U"mosca",    U"mosquito",
      U"mula",        U"ostra",      U"ouriço",    U"ovelha",    U"panda",      U"pantera",  U"pardal",
      U"pato",        U"pavão",      U"pelicano",  U"perú",      U"piolho",     U"pomba",    U"pombo",
      U"pônei",       U"porco",      U"puma",      U"raposa",    U"ratazana",   U"rato",     U"rena",
      U"rinoceronte", U"salamandra", U"sapo",      U"serpente",  U"tartaruga",  U"tatu",     U"texugo",
      U"tigre",       U"toupeira",   U"tubarão",   U"tucano",    U"urso",       U"veado",    U"vespa",
      U"zebra",
  });
}

// House
WordList ptBR_cat3() {
  // Hyphens occur in "criado-mudo", "guarda-roupas" and "micro-ondas", and spaces in "vaso
  // sanitário". Each is an ordinary element of the string: "criado-mudo" has 11 characters, 6 + 1
  // + 4. Code that shows or checks these words letter by letter has to cope with both characters
  // as well as with accents.
  return makeWordList({
      U"abajur",         U"almofada",     U"armário",       U"banheiro", U"batedeira",   U"cadeira",
      U"cama",           U"chuveiro",     U"colchão",       U"colher",   U"copa",        U"cozinha",
      U"criado-mudo",    U"escrivaninha", U"estante",       U"faca",     U"fogão",       U"freezer",
      U"garfo",          U"geladeira",    U"guarda-roupas", U"janela",   U"lareira",     U"liquidificador",
      U"lustre",         U"mesa",         U"micro-ondas",   U"mictório", U"pia",         U"poltrona",
      U"porta",          U"quarto",       U"quintal",       U"rodo",     U"sala",        U"sofá",
      U"talher",         U"tanque",       U"televisão",     U"telhado",  U"travesseiro", U"varal",
      U"vaso sanitário", U"vassoura",     U"ventilador",    U"xícara",
  });
}

// Cities
WordList ptBR_cat4() {
  // Names of up to three words appear, as in "foz do iguaçu", which has 13 characters with its two
  // spaces. The space sorts before letters, so "ilha grande" precedes "ilhabela". Foreign cities
  // take their Portuguese forms, for example "londres" and "nova iorque" where the Italian list
  // has "londra" and "nuova york". "macau" is repeated in the country list.
  return makeWordList({
      U"angra dos reis", U"barcelona",      U"belém",        U"belo horizonte", U"berlim",
      U"brasília",       U"budapeste",      U"buenos aires", U"cabo frio",      U"chicago",
      U"cuiabá",         U"curitiba",       U"dubai",        U"florença",       U"florianópolis",
      U"fortaleza",      U"foz do iguaçu",  U"hong kong",    U"ilha grande",    U"ilhabela",
      U"istambul",       U"joão pessoa",    U"las vegas",    U"lisboa",         U"londres",
      U"los angeles",    U"macau",          U"maceió",       U"madri",          U"manaus",
      U"miami",          U"milão",          U"moscou",       U"natal",          U"niterói",
      U"nova iorque",    U"orlando",        U"paris",        U"porto alegre",   U"porto seguro",
      U"recife",         U"rio de janeiro", U"roma",         U"salvador",       U"são francisco",
      U"são paulo",      U"tóquio",         U"toronto",      U"vancouver",      U"veneza",
  });
}

// Body
WordList ptBR_cat5() {
  // Very short words are part of this list: "pé" has two characters and "mão" three. Because the
  // literals are char32_t, the precomposed é counts as one element, while "pé" in UTF-8 takes
  // three bytes. A length measured in UTF-8 bytes would therefore be too large for the accented
  // words and right for plain ones such as "nariz".
  return makeWordList({
      U"abdome",      U"antebraço", U"axila",  U"boca",      U"bochecha", U"braço",   U"calcanhar",
      U"canela",      U"cérebro",   U"cílio",  U"cintura",   U"coluna",   U"coração", U"cotovelo",
      U"coxa",        U"dedo",      U"dente",  U"estômago",  U"face",     U"fígado",  U"garganta",
      U"intestino",   U"joelho",    U"lábio",  U"língua",    U"lombar",   U"mão",     U"nariz",
      U"nuca",        U"olho",      U"ombro",  U"ouvido",    U"palma",    U"pé",      U"peito",
      U"perna",       U"pescoço",   U"pulmão", U"punho",     U"quadril",  U"queixo",  U"seio",
      U"sobrancelha", U"sola",      U"testa",  U"tornozelo", U"umbigo",   U"unha",
  });
}

// Sports
WordList ptBR_cat6() {
  // Several sports share their name with an everyday thing. "remo", "vela" and "xadrez" stand here
  // and in the objects list, where they can be read as an oar, a candle or sail, and a chess set.
  // The lists hold separate literals, so a word found in both does not show which category it was
  // drawn from.
  return makeWordList({
      U"alpinismo",      U"badminton",  U"basquetebol", U"beisebol",  U"boliche",  U"boxe",
      U"canoagem",       U"ciclismo",   U"corrida",     U"críquete",  U"escalada", U"esgrima",
      U"fisiculturismo", U"futebol",    U"futsal",      U"ginástica", U"golfe",    U"handebol",
      U"hipismo",        U"hóquei",     U"judô",        U"karate",    U"mma",      U"motocross",
      U"motovelocidade", U"musculação", U"natação",     U"paintball", U"parkour",  U"patinação",
      U"pólo",           U"rally",      U"rapel",       U"remo",      U"rúgbi",    U"rugby",
      U"skate",          U"snowboard",  U"softbol",     U"squash",    U"surf",     U"taekwondo",
      U"tênis",          U"tiro",       U"trampolins",  U"triatlo",   U"vela",     U"vôleibol",
      U"xadrez",
  });
}

// Movies
WordList ptBR_cat7() {
  // Leading articles count for the order: "a bela e a fera" and "a origem" come before "alien"
  // because the space after "a" sorts before any letter. The list has no hyphens, and "homem
  // aranha" and "x men" are written with a space, so a comparison with a hyphenated spelling does
  // not match. The shortest of the 44 titles is "rio".
  return makeWordList({
      U"a bela e a fera", U"a cabana",        U"a era do gelo",   U"a múmia",
      U"a origem",        U"alien",           U"avatar",          U"batman",
      U"cidade de deus",  U"deadpool",        U"doutor estranho", U"duro de matar",
      U"frozen",          U"gladiador",       U"gravidade",       U"harry potter",
      U"homem aranha",    U"homem de ferro",  U"indiana jones",   U"interestelar",
      U"jogos vorazes",   U"jurassic park",   U"kung fu panda",   U"looper",
      U"mad max",         U"malévola",        U"matrix",          U"monstros sa",
      U"o chamado",       U"o mágico de oz",  U"o rei leão",      U"os mercenários",
      U"os vingadores",   U"procurando nemo", U"rambo",           U"rio",
      U"shrek",           U"sinais",          U"star wars",       U"superman",
      U"toy story",       U"transformers",    U"tropa de elite",  U"x men",
  });
}

// Fruits
WordList ptBR_cat8() {
  // The cedilla is sorted as a plain c, which puts "açaí" between "abacaxi" and "acerola". That
  // word is four char32_t elements when precomposed, but six bytes in UTF-8, since ç and í take
  // two bytes each. Replacing the U prefix with a narrow literal would change the element type and
  // the meaning of an index into the word.
  return makeWordList({
      U"abacate",   U"abacaxi",   U"açaí",     U"acerola",   U"ameixa",    U"amora",     U"banana",
      U"cacau",     U"cajamanga", U"caju",     U"caqui",     U"carambola", U"cereja",    U"coco",
      U"cupuaçu",   U"damasco",   U"figo",     U"framboesa", U"goiaba",    U"graviola",  U"jabuticaba",
      U"jaca",      U"jambo",     U"jambolão", U"kiwi",      U"laranja",   U"lima",      U"limão",
      U"maça",      U"mamão",     U"manga",    U"maracujá",  U"marula",    U"melancia",  U"melão",
      U"morango",   U"pêra",      U"pêssego",  U"pitanga",   U"romã",      U"seriguela", U"tamarindo",
      U"tangerina", U"uva",
  });
}

// Brands
WordList ptBR_cat9() {
  // Only lower-case letters and spaces are used, with no accents, hyphens or apostrophes, although
  // the rest of this language is full of accents. The list is kept apart from the Italian one and
  // is not identical to it: each has entries the other lacks, and one name shared by both has a
  // space here and a hyphen there, so the two strings compare unequal. A change to a brand has to
  // be made in both places.
  return makeWordList({
      U"adidas",
      U"adobe",
      U"aeropostale",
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
      U"coca cola",
      U"colgate",
      U"continental",
      U"corona",
      U"danone",
      U"dell",
      U"discovery",
      U"disney",
      U"duracell",
      U"ebay",
      U"esso",
      U"facebook",
      U"forbes",
      U"ford",
      U"gatorade",
      U"ge",
      U"gillette",
      U"google",
      U"gucci",
      U"harley davidson",
      U"heineken",
      U"hertz",
      U"hilton hotels",
      U"honda",
      U"hp",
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
WordList ptBR_cat10() {
  // Whole phrases are stored as single entries, so one word here can have several spaces: "e essa
  // boca aí" has 14 characters, three of them spaces. Three titles start with "eu ", and they are
  // told apart only from the fourth character on. There are 39 entries against 40 in Italian.
  return makeWordList({
      U"a mala é falsa", U"amei te ver",   U"balada boa",     U"batom vermelho", U"cadeira de aço",
      U"camaro amarelo", U"camarote",      U"casa amarela",   U"chora me liga",  U"decide aí",
      U"despacito",      U"destino",       U"dormi na praça", U"e essa boca aí", U"eu e você",
      U"eu era",         U"eu sei de cor", U"fé no pai",      U"fio de cabelo",  U"fugidinha",
      U"fui fiel",       U"infiel",        U"medida certa",   U"medo bobo",      U"mesmo sem estar",
      U"momentos",       U"o mar parou",   U"paradinha",      U"pra quê isso",   U"pronto falei",
      U"quem aguenta",   U"raridade",      U"sapequinha",     U"senhorita",      U"seu padre",
      U"seu polícia",    U"sonha comigo",  U"trem bala",      U"vai vendo",
  });
}

// Objects
WordList ptBR_cat11() {
  // "óculos" is followed by "óculos de sol", so the shorter entry is a complete prefix of the
  // longer and a prefix test cannot tell them apart. Much of the furniture and tableware, such as
  // "mesa", "garfo" and "xícara", is repeated from the house list. "chaveiro" is a key ring here
  // and a locksmith among the professions, with the same spelling in both.
  return makeWordList({
      U"abajur",    U"agenda",        U"agulha",     U"balde",        U"bandeja",      U"barril",
      U"bebedouro", U"bengala",       U"bidê",       U"bola",         U"bota",         U"bússola",
      U"cadeado",   U"cadeirinha",    U"caderno",    U"caixão",       U"campainha",    U"candelabro",
      U"caneca",    U"canivete",      U"cartão",     U"cesto",        U"chave",        U"chaveiro",
      U"chupeta",   U"chuteira",      U"cinzeiro",   U"cofre",        U"copo",         U"coqueteleira",
      U"corda",     U"coroa",         U"coturno",    U"descarga",     U"desentupidor", U"despertador",
      U"elástico",  U"enxoval",       U"escova",     U"escrivaninha", U"espelho",      U"faca",
      U"facão",     U"farol",         U"fax",        U"fechadura",    U"ferradura",    U"ferro",
      U"fichário",  U"fio",           U"flauta",     U"folha",        U"forno",        U"fósforo",
      U"foto",      U"fralda",        U"frigideira", U"funil",        U"furadeira",    U"fuzil",
      U"gaiola",    U"gaita",         U"garfo",      U"gargantilha",  U"garrafa",      U"gaveta",
      U"gravador",  U"gravata",       U"guitarra",   U"imã",          U"inalador",     U"inseticida",
      U"isca",      U"isopor",        U"isqueiro",   U"janela",       U"jangada",      U"jaqueta",
      U"jarra",     U"jóia",          U"lâmpada",    U"lampião",      U"lancheira",    U"lanterna",
      U"lápis",     U"lapiseira",     U"lata",       U"lenço",        U"leque",        U"livro",
      U"lixeira",   U"luminária",     U"lustre",     U"luva",         U"maçaneta",     U"maçarico",
      U"mala",      U"maleta",        U"mamadeira",  U"meia",         U"mesa",         U"microondas",
      U"mochila",   U"mola",          U"mouse",      U"muleta",       U"navalha",      U"navio",
      U"óculos",    U"óculos de sol", U"palito",     U"panela",       U"pedra",        U"penico",
      U"pente",     U"pia",           U"pincel",     U"pochete",      U"prato",        U"prendedor",
      U"presilha",  U"pulseira",      U"quadro",     U"rádio",        U"ralador",      U"ratoeira",
      U"regador",   U"régua",         U"relógio",    U"remo",         U"revista",      U"rimel",
      U"rodo",      U"roleta",        U"roteador",   U"saboneteira",  U"saleiro",      U"sandália",
      U"sapato",    U"shorts",        U"sino",       U"tanque",       U"tapete",       U"tear",
      U"teclado",   U"televisão",     U"tocha",      U"torneira",     U"travesseiro",  U"troféu",
      U"uniforme",  U"urna",          U"varal",      U"vasilha",      U"vaso",         U"vassoura",
      U"vela",      U"xadrez",        U"xale",       U"xarope",       U"xícara",       U"zarabatana",
      U"zíper",
  });
}

// Countries
WordList ptBR_cat12() {
  // Accents alone can separate two words: "peru" is the country here, while the animal list has
  // "perú", so code that strips accents before comparing would merge them. As in Italian, the list
  // reaches beyond states, with "antártica" and "bermudas". "áustria" follows "austrália" because
  // the accent is ignored and i comes after a in the sixth letter.
  return makeWordList({
      U"albânia",    U"alemanha",   U"angola",      U"antártica",  U"argélia",        U"argentina",
      U"arménia",    U"austrália",  U"áustria",     U"azerbaijão", U"barbados",       U"bélgica",
      U"bermudas",   U"bolívia",    U"brasil",      U"bulgária",   U"camarões",       U"camboja",
      U"canadá",     U"catar",      U"cazaquistão", U"chile",      U"china",          U"chipre",
      U"colômbia",   U"croácia",    U"cuba",        U"dinamarca",  U"egito",          U"equador",
      U"eslováquia", U"eslovênia",  U"espanha",     U"estónia",    U"etiópia",        U"filipinas",
      U"finlândia",  U"frança",     U"gabão",       U"gana",       U"grécia",         U"groelândia",
      U"guatemala",  U"guiana",     U"guiné",       U"haiti",      U"honduras",       U"hungria",
      U"índia",      U"indonésia",  U"irã",         U"iraque",     U"irlanda",        U"islândia",
      U"israel",     U"itália",     U"jamaica",     U"japão",      U"jersey",         U"jibuti",
      U"jordânia",   U"kuwait",     U"letónia",     U"líbano",     U"libéria",        U"líbia",
      U"lituânia",   U"luxemburgo", U"macau",       U"macedónia",  U"madagáscar",     U"malásia",
      U"maldivas",   U"malta",      U"marrocos",    U"méxico",     U"moçambique",     U"mónaco",
      U"mongólia",   U"nepal",      U"nicarágua",   U"nigéria",    U"noruega",        U"panamá",
      U"paquistão",  U"paraguai",   U"peru",        U"polónia",    U"portugal",       U"quénia",
      U"roménia",    U"rússia",     U"senegal",     U"sérvia",     U"singapura",      U"somália",
      U"sudão",      U"suécia",     U"suíça",       U"suriname",   U"tailândia",      U"taiwan",
      U"tanzânia",   U"togo",       U"tonga",       U"tunísia",    U"turquemenistão", U"turquia",
      U"ucrânia",    U"uganda",     U"uruguai",     U"vaticano",   U"venezuela",      U"zimbabué",
      U"zímbia",
  });
}

// Professions
WordList ptBR_cat13() {
  // Jobs are given in one gender, such as "costureira" and "secretária" beside "cozinheiro" and
  // "pedreiro", and the other form is not stored. Two entries can name the same work, as "coletor
  // de lixo" and "lixeiro" do, yet they count as two of the 60. Descriptions with a preposition,
  // like "fiscal de obras", remain one entry.
  return makeWordList({
      U"açougueiro",   U"administrador",  U"advogado",    U"agrônomo",    U"arquiteto",    U"atendente",
      U"ator",         U"babá",           U"bancário",    U"barman",      U"biólogo",      U"bombeiro",
      U"cabeleireiro", U"cantor",         U"carpinteiro", U"chaveiro",    U"cientista",    U"coletor de lixo",
      U"confeiteiro",  U"contador",       U"costureira",  U"cozinheiro",  U"delegado",     U"dentista",
      U"desenhista",   U"despachante",    U"dj",          U"doméstica",   U"economista",   U"eletricista",
      U"empacotador",  U"encanador",      U"engenheiro",  U"estoquista",  U"farmacêutico", U"fiscal de obras",
      U"físico",       U"fisioterapeuta", U"fotógrafo",   U"frentista",   U"garçom",       U"investigador",
      U"jornalista",   U"juíz",           U"lixeiro",     U"matemático",  U"mecânico",     U"médico",
      U"motorista",    U"nutricionista",  U"padeiro",     U"pedreiro",    U"piloto",       U"pintor",
      U"policial",     U"porteiro",       U"professor",   U"programador", U"psicólogo",    U"secretária",
  });
}

// TV Shows
WordList ptBR_cat14() {
  // Related programmes share long beginnings. "jornal da globo", "jornal hoje" and "jornal
  // nacional" agree in their first seven characters, the space included, so a shortened title can
  // fit several of the 37 entries. "ídolos" is filed under i, after "hora do faro", because the
  // accent plays no part in the order.
  return makeWordList({
      U"a fazenda",       U"altas horas",    U"auto esporte",    U"bem estar",     U"big brother",
      U"bom dia brasil",  U"câmera record",  U"carrossel",       U"cidade alerta", U"dance se puder",
      U"dancing brasil",  U"domingo legal",  U"domingo show",    U"eliana",        U"encontro",
      U"estrelas",        U"fala brasil",    U"fantástico",      U"globo esporte", U"globo repórter",
      U"globo rural",     U"gugu",           U"hoje em dia",     U"hora do faro",  U"ídolos",
      U"jornal da globo", U"jornal hoje",    U"jornal nacional", U"mais você",     U"malhação",
      U"master chef",     U"pânico na band", U"show do milhão",  U"superstar",     U"the voice",
      U"video show",      U"zorra total",
  });
}

// Gives the same kind of WordTable as getWords_itIT, so code holding one can treat either language
// alike. It takes no arguments and picks no language itself; that choice lies in which of the two
// functions is called.
WordTable getWords_ptBR() {
  // The position of each function has to match the other language as well as the numbers here. The
  // fourth name, ptBR_cat4, is cities, just as itIT_cat4 is fourth in the Italian table; moving it
  // in one table only would make index 3 mean different subjects. The compiler cannot notice this,
  // because the entries have the same type, and neither would it reject a name listed twice.
  return makeWordTable({ptBR_cat1, ptBR_cat2, ptBR_cat3, ptBR_cat4, ptBR_cat5, ptBR_cat6, ptBR_cat7,
                        ptBR_cat8, ptBR_cat9, ptBR_cat10, ptBR_cat11, ptBR_cat12, ptBR_cat13, ptBR_cat14});
}

}  // namespace scarecrow
