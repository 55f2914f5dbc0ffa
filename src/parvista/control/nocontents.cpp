/*
 * Shows one fixed message in the console's language, in a loop that only the reset button ends.
 * The loop asks for the text afresh in each frame, and the lookup falls back to English for an
 * unknown language. Graphics, font and controllers must be ready, since nothing is set up here.
 */
#include "parvista/control/nocontents.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/display/latin1.h"
#include "parvista/menu/mixedcontroller.h"
#include "parvista/menu/util.h"
#include "parvista/playback/reset.h"

namespace {

// Indexed by the language number, so the order must be that of the OS_LANG values: English,
// German, French, Spanish, Italian, Dutch. A comma ends each message; without it two would merge,
// and the last entry would be null. The suffix applies to the whole joined text, and the English
// and Dutch ones, being plain ASCII, do without it.
constexpr const char* kMessages[OS_LANG_COUNT] = {
    "There is no content to display, which\n"
    "matches the saved rating configuration.\n"
    " \n"
    "It is possible to delete the Parvista\n"
    "configuration saved on this Memory Card,\n"
    "and set it again.\n"
    " \n"
    "Press the RESET Button to manage the\n"
    "Memory Card.",

    "Auf dieser Parvista befinden sich keine\n"
    "Inhalte, die mit abgespeicherten Konfiguration\n"
    "übereinstimmen.\n"
    " \n"
    "Es ist möglich, die Konfiguration auf der\n"
    "Memory Card (Speicherkarte) zu löschen\n"
    "und erneut einzustellen.\n"
    " \n"
    "Bitte drücken Sie den RESET-Knopf, um die\n"
    "Memory Card (Speicherkarte) zu verwalten."_latin1,

    "Les données de classification sur la\n"
    "Memory Card (carte mémoire) empêchent\n"
    "d'afficher tout contenu. Il est\n"
    "recommandé d'effacer les données du\n"
    "Parvista sur la Memory Card\n"
    "(carte mémoire) et de changer la\n"
    "classification.\n"
    " \n"
    "Appuyez sur le bouton RESET pour \n"
    "gérer le contenu de votre Memory Card \n"
    "(carte mémoire)."_latin1,

    "No puede mostrarse ningún contenido que \n"
    "se corresponda con la clasificación por \n"
    "edades que hay guardada en la Memory Card \n"
    "(tarjeta de memoria). \n"
    "Si lo desea, puede borrar estos datos y \n"
    "establecer otra clasificación por edades.\n"
    " \n"
    "Para borrar los datos, pulse el Botón \n"
    "RESET y vaya a la pantalla Memory Card \n"
    "(tarjeta de memoria) del menú de la \n"
    "consola Halvorn Vandix."_latin1,

    "Visualizzazione impossibile a causa della\n"
    "classificazione per età impostata. \n"
    " \n"
    "È possibile cancellare l'attuale configurazione \n"
    "del Parvista dalla Memory Card (Scheda \n"
    "Memoria) e reimpostare la massima \n"
    "classificazione per età consentita.\n"
    " \n"
    "Premi il pulsante RESET per accedere alla \n"
    "Memory Card (Scheda Memoria)."_latin1,

    "Er is geen inhoud die voldoet aan de \n"
    "leeftijdsinstelling.\n"
    " \n"
    "Het is mogelijk om de instellingen van \n"
    "de Parvista, die zijn opgeslagen op de \n"
    "Memory Card, te verwijderen en opnieuw \n"
    "in te stellen.\n"
    " \n"
    "Druk op de RESET-knop om veranderingen \n"
    "aan te brengen op de Memory Card.",
};

}  // namespace

void noAvailableContentsPhase() {
  loadStandardCamera();
  for (;;) {
    // A hot reset instead of the restart used elsewhere: a restart would lead back to this same
    // screen, while the system menu can manage the card.
    resetHandling(OS_RESET_HOTRESET);
    read_mixed_controller();

    // Has room to spare, as the longest message stays below 500 characters.
    char msgbuf[1024];
    getNoAvailableContentsMsg(msgbuf, OSGetLanguage());
    DEMOBeforeRender();
    drawString(-280, 120, msgbuf, 1, kOpaqueWhite);
    DEMODoneRender();
  }
}

void getNoAvailableContentsMsg(std::span<char> msg, u8 lang) {
  // Language 5 gives Dutch, while 6 and above give English. As `lang` is unsigned, the upper bound
  // is the only one to check.
  copyText(msg, kMessages[lang < OS_LANG_COUNT ? lang : u8{OS_LANG_ENGLISH}]);
}
