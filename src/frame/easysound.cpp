// Sound effects and music. Effects are loaded once at start-up into a table
// by id and played with PlayS, at most once per frame per id, at the effect
// volume of the settings and panned by where on the screen the sound comes
// from. Music is one looping piece on one channel: a screen's set-up cues it,
// and sounds() ramps its volume, makes it follow the screen tint and resumes
// it whenever the game runs. Without an audio device every call still works
// and nothing is heard; a missing effect file is simply silent.
#include "frame/easysound.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"

TSound sound[91];
int soundplaying[91];
int soundpossible = 0;
int soundlaut = 0;
int musiklautsoll = 0;
int musiklaut = 0;
TSound music;
TChannel musicchannel;

int soundsstarted = 0;
TChannel lastsoundchannel;

namespace {
struct SoundFile {
    int id;
    const char* file;
};

// Every id that has a file, in increasing id order.
const SoundFile soundfiles[] = {
    {1, "selectPU.ogg"},   {3, "mark1.ogg"},          {4, "mark2.ogg"},       {5, "turnup.ogg"},
    {6, "turndown.ogg"},   {7, "foxhowl.ogg"},        {8, "coin.ogg"},        {9, "hint.ogg"},
    {10, "failure.ogg"},   {11, "gamebutt1.ogg"},     {12, "mo.ogg"},         {13, "click.ogg"},
    {14, "bomb.ogg"},      {15, "bgobjectappear.ogg"}, {16, "pucollect.ogg"},  {17, "mole-squeak.ogg"},
    {18, "cloudsheep1.ogg"}, {19, "match.ogg"},       {20, "puready.ogg"},    {21, "egg.ogg"},
    {22, "pucollect2.ogg"}, {23, "bird1.ogg"},        {24, "scarecrow1.ogg"}, {25, "explosion.ogg"},
    {26, "logoappear.ogg"}, {28, "bell1.ogg"},        {29, "puhit.ogg"},      {30, "takepu.ogg"},
    {31, "bee.ogg"},       {32, "levelselection.ogg"}, {34, "pustart.ogg"},   {35, "stone2.ogg"},
    {36, "butt.ogg"},      {37, "fox-attack.ogg"},    {38, "fox-pant.ogg"},   {39, "fox-bark.ogg"},
    {40, "glass.ogg"},     {41, "loading.ogg"},       {42, "cat4.ogg"},       {43, "cock2.ogg"},
    {44, "pufull.ogg"},    {45, "puno.ogg"},          {50, "select.ogg"},     {51, "dog1.ogg"},
    {52, "cat1.ogg"},      {53, "cock1.ogg"},         {54, "pig1.ogg"},       {55, "dog2.ogg"},
    {56, "pig2.ogg"},      {57, "stamping.ogg"},      {58, "cat2.ogg"},       {59, "cat3.ogg"},
    {60, "sheep1.ogg"},    {61, "sheep2.ogg"},        {62, "lamb1.ogg"},      {63, "lamb2.ogg"},
    {64, "duck1.ogg"},     {65, "duck2.ogg"},         {66, "goat1.ogg"},      {67, "goat2.ogg"},
    {68, "goatling1.ogg"}, {69, "goatling2.ogg"},     {70, "horse1.ogg"},     {71, "horse2.ogg"},
    {72, "cow1.ogg"},      {73, "cow2.ogg"},          {74, "pigg1.ogg"},      {75, "pigg2.ogg"},
    {76, "piglet1.ogg"},   {77, "piglet2.ogg"},       {82, "calf1.ogg"},      {83, "calf2.ogg"},
    {84, "foal1.ogg"},     {85, "foal2.ogg"},         {86, "hen1.ogg"},       {87, "hen2.ogg"},
    {88, "chick1.ogg"},    {89, "chick2.ogg"},
};
}  // namespace

// A sound that cannot be loaded is said, with why, by the platform's loader.
TSound ownloadsound(const std::string& s, int flags) { return LoadSound(datapath + "sound/" + s, flags); }

void initsound()
{
    where = "initsound()";
    musicchannel = AllocChannel();
    // The test sound decides whether effects are used at all this run.
    soundpossible = 1;
    if (!ownloadsound("click.ogg", SOUND_LOOP)) soundpossible = 0;
    for (int i = 1; i <= 90; ++i) soundplaying[i] = 0;
    if (soundpossible == 1) {
        for (const SoundFile& f : soundfiles) sound[f.id] = ownloadsound(f.file, SOUND_PLAIN);
    }
}

void PlayS(int t, int x)
{
    if (t < 1 || t > 90 || !sound[t]) return;
    if (soundlaut > 10 && soundplaying[t] == 0) {
        TChannel ch = PlaySound(sound[t]);
        SetChannelVolume(ch, static_cast<float>(soundlaut) * volumefactor);
        SetChannelPan(ch, static_cast<float>(x - hwidth) * 0.0017f * 0.5f);
        soundplaying[t] = 1;
        ++soundsstarted;
        lastsoundchannel = ch;
    }
}

void sounds()
{
    if (show == intro) return;
    if (musiklaut < musiklautsoll) musiklaut += 5;
    if (musiklaut > musiklautsoll) musiklaut -= 5;
    if (musiklautsoll < 10) musiklaut = 0;

    // The title music keeps its volume between the main menu and the map;
    // everywhere else it follows the screen tint.
    float h = static_cast<float>(musiklaut) * volumefactor * static_cast<float>(fadecolor) * 0.00390625f;
    if ((show == menu && fadeshow == adventuremap) || (show == adventuremap && fadeshow == menu) ||
        (show == menu && showalt == adventuremap) || (show == adventuremap && showalt == menu))
        h = static_cast<float>(musiklaut) * volumefactor;
    if (show == adventuremap && fadeshow == story)
        h = static_cast<float>(musiklaut) * volumefactor * static_cast<float>(fadecolor) * 0.00390625f;

    for (int i = 1; i <= 90; ++i) soundplaying[i] = 0;
    SetChannelVolume(musicchannel, h);
    if (pause_ == -1 && !ChannelPlaying(musicchannel)) ResumeChannel(musicchannel);
}

void playmusic(const std::string& t)
{
    where = "playmusic(" + t + ")";
    stopmusic();
    music = LoadSound(datapath + t, SOUND_LOOP);
    musicchannel = CueSound(music);
    SetChannelVolume(musicchannel, static_cast<float>(musiklaut) * volumefactor);
}

void stopmusic() { StopChannel(musicchannel); }

void resetmusic() { musiklaut = 0; }
