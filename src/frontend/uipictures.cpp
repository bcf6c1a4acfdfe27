// The interface pictures. They are loaded once at start-up, before every
// other loader except the cursor and the title logo, and kept for the whole
// run, since every screen, every popup and the image button draw them. The
// pointer masks and the halves of the menu's bottom bar keep their handle at
// the top-left corner: a mask is placed at the pointer, and a bar half is
// placed by its corner at the screen edge. Every other picture is centred.
// A picture that cannot be loaded stays null and simply is not drawn.
#include "frontend/uipictures.h"

#include <string>

#include "frame/bugreport.h"
#include "frame/drawings.h"

TImage ddcoll;
TImage ddcoll2;
TImage ddcoll3;
TImage ddmenuuidown[3];
TImage ddwelcomesign;
TImage ddclover;
TImage ddgras1, ddgras2;
TImage ddfield;
TImage ddhelpfarmer[4];
TImage ddgamemode[3];
TImage ddpopupmedium;
TImage ddpopupbig;
TImage ddpopupsmall;
TImage ddoptionstrack;
TImage ddcheckbox;
TImage ddhook;
TImage ddhelparrow;
TImage ddniner;
TImage ddhelptileexpl, ddhelpstoneexpl, ddhelpmoleexpl;
TImage ddbutt3[21];
TImage ddhelpdialog;
TImage ddblack;
TImage ddmenufarmer, ddmenuchicken, ddmenugrain;
TImage ddhelptextfield[6];

int loadmenustuff()
{
    where = "loadmenustuff()";
    AutoMidHandle(0);
    ddcoll = LoadIm(datapath + "ui/coll.png");
    ddcoll2 = LoadIm(datapath + "ui/coll2.png");
    AutoMidHandle(1);
    ddcoll3 = LoadIm(datapath + "ui/coll3.png");
    AutoMidHandle(0);
    ddmenuuidown[0] = LoadIm(datapath + "ui/ui-menu-down-1366.png");
    ddmenuuidown[1] = LoadIm(datapath + "ui/ui-menu-down-1280.png");
    ddmenuuidown[2] = LoadIm(datapath + "ui/ui-menu-down-1024.png");
    AutoMidHandle(1);
    ddwelcomesign = LoadIm(datapath + "ui/welcomesign.png");
    ddclover = LoadIm(datapath + "ui/clover.png");
    ddgras1 = LoadIm(datapath + "ui/gras1.png");
    ddgras2 = LoadIm(datapath + "ui/gras2.png");
    ddfield = LoadIm(datapath + "ui/field.png");
    ddhelpfarmer[1] = LoadIm(datapath + "characters/farmer1.png");
    ddgamemode[1] = LoadIm(datapath + "texts/casual-mode.png");
    ddgamemode[2] = LoadIm(datapath + "texts/action-mode.png");
    ddpopupmedium = LoadIm(datapath + "ui/popupmedium.png");
    ddpopupbig = LoadIm(datapath + "ui/popupbig.png");
    ddpopupsmall = LoadIm(datapath + "ui/popupsmall.png");
    ddoptionstrack = LoadIm(datapath + "ui/optionstrack.png");
    ddcheckbox = LoadIm(datapath + "ui/cb.png");
    ddhook = LoadIm(datapath + "ui/h.png");
    ddhelparrow = LoadIm(datapath + "ui/helparrow2.png");
    ddniner = LoadIm(datapath + "ui/niner.png");
    ddhelptileexpl = LoadIm(datapath + "ui/helptileexpl.png");
    ddhelpstoneexpl = LoadIm(datapath + "ui/helpstoneexpl.png");
    ddhelpmoleexpl = LoadIm(datapath + "ui/helpmoleexpl.png");
    for (int i = 1; i <= 6; ++i) ddbutt3[i] = LoadIm(datapath + "ui/button" + std::to_string(i) + ".png");
    ddhelpdialog = LoadIm(datapath + "ui/helpdialog2.png");
    ddblack = LoadIm(datapath + "ui/black.png");
    ddmenufarmer = LoadIm(datapath + "ui/menufarmer.png");
    ddmenuchicken = LoadIm(datapath + "ui/menuchicken.png");
    ddmenugrain = LoadIm(datapath + "ui/menugrain.png");
    for (int i = 1; i <= 5; ++i) ddhelptextfield[i] = LoadIm(datapath + "ui/htf" + std::to_string(i) + ".png");
    return 0;
}
