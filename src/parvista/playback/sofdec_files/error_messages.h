// What the disc-error screens say, by console language.
#pragma once

#include "parvista/display/latin1.h"
#include "vandix/sdk/os.h"

using Messages = const char* [OS_LANG_COUNT];

// An entry's place is its language number, in the order English, German, French, Spanish, Italian,
// Dutch, because display_dvd_error() indexes the table with it. A missing last entry still
// compiles and leaves a null pointer there. The _latin1 suffix goes on each text that has letters
// outside ASCII; the others do without it.
constexpr Messages MSG_NO_DISK = {
    "Please insert the Parvista.",
    "Bitte legen Sie die Parvista ein.",
    "Veuillez insérer le disque Parvista."_latin1,
    "Coloca el disco de Parvista.",
    "Inserisci il disco di gioco Parvista.",
    "Plaats de spel-disc met Parvista.",
};

// Neighbouring literals with no comma between them join into one text, and a suffix on the last
// piece covers the whole of it. The commas alone divide the languages: dropping the one after the
// English text would join it to the German and move the rest up a place.
constexpr Messages MSG_COVER_OPEN = {
    "The Disc Cover is open.\n"
    "If you want to continue\n"
    "the game, please close the Disc Cover.",
    "Der Disc-Deckel ist geöffnet.\n"
    "Bitte den Disc-Deckel schließen,\n"
    "um mit dem Spiel fortzufahren."_latin1,
    "Le couvercle est ouvert.\n"
    "Pour continuer à jouer,\n"
    "veuillez fermer le couvercle."_latin1,
    "La tapa está abierta.\n"
    "Si quieres seguir jugando,\n"
    "debes cerrar la tapa. "_latin1,
    "Il coperchio del disco è aperto.\n"
    "Se vuoi proseguire nel gioco,\n"
    "chiudi il coperchio del disco."_latin1,
    "De disc-deksel is open.\n"
    "Sluit de disc-deksel als \n"
    "je verder wilt spelen.",
};

// Five entries are the very pointers of MSG_NO_DISK, so an edit there changes this screen as well;
// only the Dutch text is its own.
constexpr Messages MSG_WRONG_DISK = {
    MSG_NO_DISK[OS_LANG_ENGLISH], MSG_NO_DISK[OS_LANG_GERMAN],  MSG_NO_DISK[OS_LANG_FRENCH],
    MSG_NO_DISK[OS_LANG_SPANISH], MSG_NO_DISK[OS_LANG_ITALIAN], "Plaats de Parvista spel-disc.",
};

// Not final: dvd_error() goes on polling behind this screen and leaves it once the drive is idle
// or busy.
constexpr Messages MSG_RETRY_ERROR = {
    "The Game Disc could not be read.\n"
    "Please read the Halvorn Vandix\n"
    "Instruction Booklet for more information.",
    "Diese Game Disc kann nicht gelesen werden.\n"
    "Bitte lesen Sie die Bedienungsanleitung des\n"
    "Halvorn Vandix, um weitere Informationen\n"
    "zu erhalten.",
    "La lecture du disque a échoué.\n"
    "Veuillez vous référer au manuel\n"
    "d'instructions Halvorn Vandix\n"
    "pour de plus amples informations."_latin1,
    "No se puede leer el disco.\n"
    "Consulta el manual de instrucciones\n"
    "de Halvorn Vandix para\n"
    "obtener más información."_latin1,
    "Impossibile leggere il disco di gioco.\n"
    "Per ulteriori indicazioni consulta il manuale\n"
    "di istruzioni del Halvorn Vandix.",
    "De spel-disc kon niet worden gelezen.\n"
    "Lees de handleiding van de Halvorn\n"
    "Vandix voor meer informatie.",
};

// Also the fallback for a state that kDriveProblems does not list. dvd_error() draws it for one
// frame and then panics.
constexpr Messages MSG_FATAL_ERROR = {
    "An error has occurred.\n"
    "Turn the power off and refer\n"
    "to the Halvorn Vandix Instruction Booklet\n"
    "for further instructions.",
    "Ein Fehler ist aufgetreten.\n"
    "Bitte schalten Sie den Halvorn\n"
    "Vandix aus und lesen Sie die\n"
    "Bedienungsanleitung, um weitere\n"
    "Informationen zu erhalten.",
    "Une erreur est survenue.\n"
    "Eteignez la console et\n"
    "référez-vous au manuel d'instructions\n"
    "Halvorn Vandix pour de plus\n"
    "amples informations."_latin1,
    "Se ha producido un error.\n"
    "Apaga la consola y consulta\n"
    "el manual de instrucciones\n"
    "de Halvorn Vandix para\n"
    "obtener más información."_latin1,
    "Si è verificato un errore.\n"
    "Spegni e consulta il manuale di istruzioni del\n"
    "Halvorn Vandix per ulteriori indicazioni."_latin1,
    "Er is een fout opgetreden.\n"
    "Zet de Halvorn Vandix uit en\n"
    "raadpleeg de handleiding van de\n"
    "Halvorn Vandix voor nadere instructies.",
};
