// make_fuzz_seeds DIR: writes the seed corpora of the fuzz targets, one
// folder per target, from the sample network, and the sample network's
// program folder (pictures, sounds) in DIR/program for the station load.
#include "../StationFields.h"

#include "Art.h"
#include "SoundSynth.h"
#include "StationTable.h"
#include "ToolMain.h"

#include "AnsiString.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes one fuzz target's seed folder, naming each file by how many distinct seeds have been
// added so far.
class Corpus {
public:
    // Anything left in the folder from an earlier run is deleted, so the folder holds only this
    // run's seeds.
    Corpus(const fs::path& root, const char* target) : dir_(root / target) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Identical seeds are written once.
    void Add(const std::string& bytes) {
        // The number is taken after the insert, so it starts at 1: the third distinct seed is
        // "seed-0003". A repeat neither writes a file nor uses up a number.
        if (!seen_.insert(bytes).second) return;
        char name[32];
        std::snprintf(name, sizeof name, "seed-%04zu", seen_.size());
        // Binary mode keeps CR, LF and NUL bytes exactly as given.
        std::ofstream(dir_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path dir_;
    std::set<std::string> seen_;
};

std::string cp932(const std::string& utf8) { return Utf8ToCp932(utf8); }

void settingsSeeds(const fs::path& root) {
    Corpus c(root, "ini_file");
    const auto& rows = network::StationRows();
    // Every fifth station row gives two seeds, one with CRLF and one with LF line ends. For row
    // 10, the leading bytes are 10 and 2.
    for (size_t i = 0; i < rows.size(); i += 5) {
        const auto& r = rows[i];
        for (const char* eol : {"\r\n", "\n"}) {
            std::string e = eol;
            std::string file = "[SET]" + e + "NOW_ROSEN=" + cp932(r.rosenJ) + e + "NOW_EKI=" + cp932(r.ekiJ) + e +
                               "S01=1" + e + "S02=1" + e + "VOICE=0" + e + "LANGUAGE_J=1" + e + "LANGUAGE_E=0" + e;
            // The first byte picks the key to write, the second its value.
            c.Add(std::string(1, static_cast<char>(i)) + std::string(1, static_cast<char>(i / 5)) + file);
        }
    }
    // A hand-made file: a comment line, blank lines, spaces around key and value, a second
    // section, a lower-case section name, and a last line without a line end.
    c.Add(std::string("\x03\x01") +
          "; settings\r\n\r\n[SET]\r\n  S01 = 0 \r\n\r\n[Other]\r\nS01=1\r\n[set]\r\nVOICE=2");
    c.Add(std::string("\x00\x00", 2));
}

void textSeeds(const fs::path& root) {
    Corpus c(root, "text");
    // Integer texts with signs, padding, a leading zero, hex prefixes and trailing junk, at and
    // past the 32-bit range, plus empty and blank text.
    for (const char* s :
         {"0", "12", "-5", " 42 ", "+7", "2147483647", "-2147483648", "4294967296", "07", "1x", "0x1F", "$A", "", " "})
        c.Add(s);
    const auto& rows = network::StationRows();
    // Every fourth row adds its name in both encodings and its connection text; rows without a
    // connection text give an empty string, which Add keeps only once.
    for (size_t i = 0; i < rows.size(); i += 4) {
        c.Add(rows[i].ekiJ);
        c.Add(cp932(rows[i].ekiJ));
        c.Add(cp932(rows[i].renrakuJ));
    }
}

void timetableSeeds(const fs::path& root) {
    Corpus c(root, "timetable");
    // Each stop and passing timetable of every station, in CP932; empty timetables and repeats
    // collapse through Add.
    for (const auto& r : network::StationRows()) {
        for (const auto& t : r.zikoku) c.Add(cp932(t));
        for (const auto& t : r.pZikoku) c.Add(cp932(t));
    }
}

void stationLoadSeeds(const fs::path& root) {
    Corpus c(root, "station_load");
    const auto& rows = network::StationRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The seed starts with the row index as one byte, followed by the row's fields joined by
        // kFieldSeparator.
        std::string seed(1, static_cast<char>(i));
        const auto fields = network::StationFields(rows[i]);
        for (size_t f = 0; f < fields.size(); ++f) {
            if (f) seed += fuzz::kFieldSeparator;
            seed += fields[f];
        }
        c.Add(seed);
    }
}

// A PCM WAV of the given shape, its samples taken from a synthesised chime.
std::string wav(const std::vector<float>& source, int rate, int channels, int bits, size_t frames) {
    // The layout is a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte data header, then the
    // samples. The RIFF size is therefore 36 + dataSize. Example: mono 16-bit with 400 frames
    // gives a block of 2, dataSize 800 and a RIFF size of 836.
    std::string out;
    // Writes v little-endian in the given number of bytes.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Bytes per frame, e.g. stereo 8-bit gives 2 * 8 / 8 = 2.
    const uint32_t block = static_cast<uint32_t>(channels * bits / 8);
    const uint32_t dataSize = static_cast<uint32_t>(frames) * block;
    out += "RIFF";
    put(36 + dataSize, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<uint32_t>(channels), 2);
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * block, 4);
    put(block, 2);
    put(static_cast<uint32_t>(bits), 2);
    out += "data";
    put(dataSize, 4);
    // Frames past the end of source are silent, and each frame repeats the same sample on every
    // channel.
    for (size_t i = 0; i < frames; ++i) {
        const float s = i < source.size() ? source[i] : 0.0f;
        for (int ch = 0; ch < channels; ++ch) {
            // 8-bit samples are unsigned around 128. 16-bit samples go through int16_t, so a
            // negative sample keeps its two's-complement low 16 bits.
            if (bits == 8) put(static_cast<uint32_t>(128 + static_cast<int>(s * 100)), 1);
            else put(static_cast<uint32_t>(static_cast<int16_t>(s * 20000)), 2);
        }
    }
    return out;
}

void soundSeeds(const fs::path& root) {
    Corpus c(root, "sound_file");
    const std::vector<float> chime = art::SynthDoorClose(1);
    c.Add(wav(chime, art::kSoundRate, 1, 16, 400));
    c.Add(wav(chime, art::kSoundRate, 1, 8, 300));
    c.Add(wav(chime, 44100, 2, 16, 200));
    c.Add(wav(chime, 11025, 2, 8, 100));
    // Zero frames: a complete header with an empty data chunk.
    c.Add(wav(chime, art::kSoundRate, 1, 16, 0));
    // The loader's second form: no RIFF header, "WAVE" and then the chunks.
    c.Add(wav(chime, art::kSoundRate, 1, 16, 200).substr(8));
    // Chunk sizes that claim about 4 GB, in both forms (the second one 42 bytes).
    std::string riff = wav(chime, art::kSoundRate, 1, 16, 50);
    // Offset 4 is the RIFF size and offset 40 the data chunk's size.
    riff.replace(4, 4, "\xf0\xff\xff\xff");
    riff.replace(40, 4, "\xf0\xff\xff\xff");
    c.Add(riff);
    std::string wave = wav(chime, art::kSoundRate, 1, 16, 3).substr(8);
    // Once the first 8 bytes are dropped, "WAVE" sits at offset 0, the fmt size at 8 and the data
    // size at 32.
    wave.replace(32, 4, "\xf0\xff\xff\xff");
    c.Add(wave);
    std::string fmt = wav(chime, art::kSoundRate, 1, 16, 50).substr(8);
    fmt.replace(8, 4, "\xf0\xff\xff\xff"); // the fmt chunk's size
    c.Add(fmt);
}

} // namespace

int main(int argc, char** argv) {
    // Each target's folder is replaced in turn, and the program folder goes beside them under
    // root/program.
    return RunTool(argc, argv, "make_fuzz_seeds DIR", [&] {
        const fs::path root(argv[1]);
        settingsSeeds(root);
        textSeeds(root);
        timetableSeeds(root);
        stationLoadSeeds(root);
        soundSeeds(root);
        WriteArt((root / "program").string());
    });
}
