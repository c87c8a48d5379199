/*
 * Writes every picture and sound the program loads, in four folders below the program folder. Each
 * train type of each line is visited in line order. Each image stem that is new gets one train
 * picture and one picture per door state, and each sound stem that is new gets an arrival and a
 * departure sound. Then the shared passing and door sounds, the numbered tiles, the route map and
 * the logo are written. Any failure throws std::runtime_error at once, and files already written
 * stay in place.
 */
#include "Art.h"
#include "ArtCommon.h"
#include "ArtLogo.h"
#include "ArtMap.h"
#include "ArtTiles.h"
#include "ArtTrain.h"
#include "SoundSynth.h"

#include <QDir>
#include <set>
#include <stdexcept>

namespace {

// A file stem taken from the network's data must name a file in its folder.
QString Stem(const std::string& stem) {
    // Without separators, NUL, "." or "..", the name joined to a folder names an entry directly in
    // that folder.
    if (stem.empty() || stem.find('/') != std::string::npos || stem.find('\\') != std::string::npos ||
        stem.find('\0') != std::string::npos || stem == "." || stem == "..")
        throw std::runtime_error("file stem \"" + stem + "\" is not a plain file name");
    return QString::fromStdString(stem);
}

QString MakeDir(const QString& dir) {
    // mkpath also creates missing parent folders and succeeds when the folder already exists, so
    // running the tool twice does not fail here.
    if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create " + dir.toStdString());
    return dir;
}

} // namespace

void WriteArtFor(const std::string& programDir, const std::vector<network::Line>& lines) {
    const QString root = QString::fromStdString(programDir);
    const QString trainDir = MakeDir(root + "/Train");
    const QString doorDir = MakeDir(root + "/Train/Door");
    const QString soundDir = MakeDir(root + "/Sound");
    const QString formDir = MakeDir(root + "/Form");

    std::set<std::string> images, sounds;
    for (const auto& line : lines)
        for (const auto& type : line.trains) {
            // insert reports true only for a stem not seen before, so two types sharing a stem get
            // the pictures drawn from the first of them.
            if (images.insert(type.image).second) {
                const QString stem = Stem(type.image);
                // SaveBmp writes bitmap data whatever the extension, so these .dat files are
                // bitmaps.
                art::SaveBmp(art::DrawTrain(type), trainDir + "/" + stem + ".dat");
                // Frames are numbered from 0, for example stem_0.dat, stem_1.dat, and so on.
                for (int i = 0; i < art::kDoorStates; ++i)
                    art::SaveBmp(art::DrawDoorFrame(type, i), doorDir + "/" + stem + "_" + QString::number(i) + ".dat");
            }
            if (sounds.insert(type.sound).second) {
                // With sound "x", base is ".../Sound/x", giving x_s.wav for arrival and x_r.wav
                // for departure.
                const std::string base = (soundDir + "/" + Stem(type.sound)).toStdString();
                art::WriteWav(base + "_s.wav", art::SynthArrival(type.sound));
                art::WriteWav(base + "_r.wav", art::SynthDeparture(type.sound));
            }
        }
    const std::string sound = soundDir.toStdString();
    art::WriteWav(sound + "/exp.wav", art::SynthPassing());
    // Tracks run 1 to 4 inclusive: open1.wav to open4.wav and close1.wav to close4.wav.
    for (int track = 1; track <= 4; ++track) {
        art::WriteWav(sound + "/open" + std::to_string(track) + ".wav", art::SynthDoorOpen(track));
        art::WriteWav(sound + "/close" + std::to_string(track) + ".wav", art::SynthDoorClose(track));
    }

    for (int i = 0; i < art::kTileCount; ++i)
        art::SavePng(art::DrawTile(i), formDir + QString("/Tile%1.png").arg(i, 2, 10, QChar('0')));
    art::SavePng(art::DrawRouteMap(lines), formDir + "/RouteMap.png");
    art::SavePng(art::DrawLogo(lines), formDir + "/Logo.png");
}

void WriteArt(const std::string& programDir) { WriteArtFor(programDir, network::Lines()); }
