// Sound effects by id and the one piece of music.
#pragma once

#include <string>

#include "platform/platform.h"

// Sound ids. Ids without a file (2, 27, 33, 46..49, 80, 81) play nothing;
// 78, 79 and 90 are not used.
const int soundselectPU = 1;
const int soundwarp = 2;
const int soundmark1 = 3;
const int soundmark2 = 4;
const int soundturnup = 5;
const int soundturndown = 6;
const int soundfoxhowl = 7;
const int soundcoin = 8;
const int soundhint = 9;
const int soundfailure = 10;
const int soundgamebutt1 = 11;
const int soundMO = 12;
const int soundbutton1 = 13;
const int soundbomb = 14;
const int soundbgobjectappear = 15;
const int soundpucollect = 16;
const int soundmolesqueak = 17;
const int soundcloudsheep = 18;
const int soundmatch = 19;
const int soundpuready = 20;
const int soundegg = 21;
const int soundpucollect2 = 22;
const int soundbird1 = 23;
const int soundscarecrow1 = 24;
const int soundexplosion = 25;
const int soundlogoappear = 26;
const int psoundlose = 27;
const int soundpuzzlematch = 28;
const int soundpuhit = 29;
const int soundtakepu = 30;
const int soundbee = 31;
const int soundlevelselection = 32;
const int soundlaypart = 33;
const int soundpustart = 34;
const int soundstone = 35;
const int soundbutt = 36;
const int soundfoxattack = 37;
const int soundfoxpant = 38;
const int soundfoxbark = 39;
const int soundmoss = 40;
const int soundloading = 41;
const int soundcat4 = 42;
const int soundcock2 = 43;
const int soundpufull = 44;
const int soundpuno = 45;
const int soundcash = 46;
const int soundbuild = 47;
const int soundcodefound = 48;
const int soundmeteor = 49;
const int soundselect = 50;
const int sounddog1 = 51;
const int soundcat1 = 52;
const int soundcock1 = 53;
const int soundpig1 = 54;
const int sounddog2 = 55;
const int soundpig2 = 56;
const int soundstamping = 57;
const int soundcat2 = 58;
const int soundcat3 = 59;
const int soundsheep1 = 60;
const int soundsheep2 = 61;
const int soundlamb1 = 62;
const int soundlamb2 = 63;
const int soundduck1 = 64;
const int soundduck2 = 65;
const int soundgoat1 = 66;
const int soundgoat2 = 67;
const int soundgoatling1 = 68;
const int soundgoatling2 = 69;
const int soundhorse1 = 70;
const int soundhorse2 = 71;
const int soundcow1 = 72;
const int soundcow2 = 73;
const int soundpigg1 = 74;
const int soundpigg2 = 75;
const int soundpiglet1 = 76;
const int soundpiglet2 = 77;
const int soundduckling1 = 80;
const int soundduckling2 = 81;
const int soundcalf1 = 82;
const int soundcalf2 = 83;
const int soundfoal1 = 84;
const int soundfoal2 = 85;
const int soundhen1 = 86;
const int soundhen2 = 87;
const int soundchick1 = 88;
const int soundchick2 = 89;

// A volume 0..280 times this is the platform's 0..1 (280 is full).
const float volumefactor = 0.00357143f;

extern TSound sound[91];        // effect of each id, null when it has none (exported for the tests)
extern int soundplaying[91];    // 1 when the id was started since the last clear (exported for the tests)
extern int soundpossible;       // 1 when the test sound could be loaded (exported for the tests)
extern int soundlaut;           // effect volume 0..280 (setting); 10 or less is silent
extern int musiklautsoll;       // music volume asked for 0..280 (setting)
extern int musiklaut;           // music volume now, moved 5 a frame towards musiklautsoll
extern TSound music;            // the music piece loaded now (exported for the tests)
extern TChannel musicchannel;   // the channel it plays on

// Effects started since start-up, and the channel of the last one; the game
// does not read them (the tests do).
extern int soundsstarted;
extern TChannel lastsoundchannel;

// Allocates the music channel and loads the effect table (start-up).
void initsound();
// Loads "data\sound\" + s; null when it cannot, said in one line by the
// platform's loader ("sound not loaded: PATH: why").
TSound ownloadsound(const std::string& s, int flags);
// Plays effect t at most once per frame, panned by screen x.
void PlayS(int t, int x);
// Per-frame music work and the clearing of the once-per-frame marks.
void sounds();
// Stops the music and cues "data\" + t, looping; sounds() starts it.
void playmusic(const std::string& t);
void stopmusic();
// The music of a new screen rises from silence: musiklaut 0.
void resetmusic();
