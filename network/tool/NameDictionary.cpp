/*
 * Builds the MeCab user dictionary of the network's names and installs it beside the database.
 * PlaceNameIds first reads the context ids of a place name from the IPA system dictionary, and
 * Entry turns each network::Name into one CSV line with those ids. WriteNameDictionary writes the
 * lines to a temporary file, compiles them through mecab_dict_index with its output held back by
 * Quietly, and renames the result over the target. Only then does it write the digest. Both
 * temporary files sit beside the target and are removed when any step throws.
 */
#include "NameDictionary.h"
#include "Network.h"

#include <mecab.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemDictionary = "/var/lib/mecab/dic/ipadic-utf8";
constexpr std::string_view kPlaceName = "名詞,固有名詞,地域,一般";

// Low enough that a name always wins over any split of its characters,
// whatever stands before or after it.
constexpr int kNameCost = -20000;

// The left and right context ids that MeCab uses to connect a word to its neighbours, copied from
// lcAttr and rcAttr.
struct ContextIds {
    int left = 0, right = 0;
};

// The context ids of a place name in the system dictionary, taken from one it knows.
ContextIds PlaceNameIds() {
    const std::string arg = std::string("-d ") + kSystemDictionary;
    std::unique_ptr<MeCab::Tagger> tagger(MeCab::createTagger(arg.c_str()));
    if (!tagger) throw std::runtime_error(std::string("MeCab cannot start: ") + MeCab::getLastError());
    const std::string sample = "東京";
    // Nodes that are not ordinary words, such as the sentence start and end, and any piece shorter
    // than the whole sample are skipped.
    for (const MeCab::Node* n = tagger->parseToNode(sample.c_str(), sample.size()); n; n = n->next) {
        if (n->stat != MECAB_NOR_NODE || std::string_view(n->surface, n->length) != sample) continue;
        if (std::string_view(n->feature).starts_with(kPlaceName)) return {n->lcAttr, n->rcAttr};
    }
    // Reached when no node for the whole sample carries the place-name features.
    throw std::runtime_error(std::string("no place name in ") + kSystemDictionary);
}

// One line of the IPA dictionary's word list: surface, context ids, cost,
// part of speech (four fields), conjugation (two), base form, reading, pronunciation.
std::string Entry(const network::Name& name, ContextIds ids) {
    // Rejects an empty text or reading, and any comma, quote or newline in either one, because
    // these would shift or break the CSV fields.
    if (name.textJ.empty() || name.readingJ.empty() || name.textJ.find_first_of(",\"\n") != std::string::npos ||
        name.readingJ.find_first_of(",\"\n") != std::string::npos)
        throw std::runtime_error("a name or reading that the dictionary cannot hold: " + name.textJ);
    // kNameCost stands in the cost field and "*,*" fills the two conjugation fields. The text is
    // repeated as the base form, and the reading serves as both reading and pronunciation.
    return name.textJ + "," + std::to_string(ids.left) + "," + std::to_string(ids.right) + "," +
           std::to_string(kNameCost) + "," + std::string(kPlaceName) + ",*,*," + name.textJ + "," + name.readingJ +
           "," + name.readingJ + "\n";
}

// mkstemps replaces the six X's and keeps the suffix, so "x.dic" with ".csv" gives something like
// "x.dic.ab12Cd.csv". Keeping the file beside the target keeps the later rename within one
// directory.
std::string TempBeside(const fs::path& target, const char* suffix) {
    std::string pattern = target.string() + ".XXXXXX" + suffix;
    int fd = mkstemps(pattern.data(), int(std::string_view(suffix).size()));
    if (fd < 0) throw std::runtime_error("cannot create a temporary file beside " + target.string());
    // umask can only be read by setting it, so it is set to 0 and restored at once. Then the mode
    // that mkstemps gives (owner only) is widened to what an ordinary create would give.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    // Only the name is returned; the file stays on disk, empty, and the caller removes it.
    close(fd);
    return pattern;
}

// Runs the dictionary compiler with its progress bars and notes going to a
// file of their own; they are shown only when it fails.
int Quietly(int (*run)(int, char**), int argc, char** argv) {
    std::FILE* said = std::tmpfile();
    // Without a temporary file the compiler runs with its output shown.
    if (!said) return run(argc, argv);
    // Output buffered before the call is flushed first, so it reaches the real stdout and stderr
    // and not the temporary file.
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = dup(1), err = dup(2);
    dup2(fileno(said), 1);
    dup2(fileno(said), 2);
    const int result = run(argc, argv);
    // The compiler's buffered output is flushed into the temporary file before descriptors 1 and 2
    // are restored.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    // On a non-zero result the saved output is replayed to stderr; the result is returned
    // unchanged either way.
    if (result != 0) {
        std::rewind(said);
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, said)) > 0;) std::fwrite(buf, 1, n, stderr);
    }
    std::fclose(said);
    return result;
}

// The digest beside the dictionary, as sha256sum writes it: the program
// loads only a dictionary that matches it.
void WriteDigest(const fs::path& dictionary, const fs::path& digest) {
    QFile in(QString::fromStdString(dictionary.string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        throw std::runtime_error("cannot read " + dictionary.string());
    std::ofstream out(digest, std::ios::binary | std::ios::trunc);
    // The hex digest, two spaces and the bare file name with no directory, the layout sha256sum
    // uses.
    out << hash.result().toHex().toStdString() << "  " << dictionary.filename().string() << "\n";
    if (!out.flush()) throw std::runtime_error("cannot write " + digest.string());
}

} // namespace

std::string NameDictionaryPath(const std::string& dbPath) {
    // Replaces only the last extension, so "data/Velkaro.db" gives "data/Velkaro.dic"; a path with
    // no extension simply gains ".dic".
    return fs::path(dbPath).replace_extension(".dic").string();
}

std::string NameDictionaryDigestPath(const std::string& dbPath) { return NameDictionaryPath(dbPath) + ".sha256"; }

void WriteNameDictionary(const std::string& dbPath) {
    if (!fs::exists(fs::path(kSystemDictionary) / "sys.dic"))
        throw std::runtime_error(std::string("MeCab's IPA dictionary is missing: ") + kSystemDictionary);
    // The ids are read before any temporary file exists, so a failure here leaves nothing behind.
    const ContextIds ids = PlaceNameIds();
    const fs::path target = NameDictionaryPath(dbPath);
    const std::string csv = TempBeside(target, ".csv");
    const std::string compiled = TempBeside(target, "");
    try {
        {
            std::ofstream out(csv, std::ios::binary | std::ios::trunc);
            // Entry can throw partway through; the catch below then removes the half-written CSV.
            for (const network::Name& n : network::Names()) out << Entry(n, ids);
            if (!out.flush()) throw std::runtime_error("cannot write " + csv);
        }
        std::vector<std::string> args = {
            "mecab-dict-index", "-d", kSystemDictionary, "-u", compiled, "-f", "utf-8", "-t", "utf-8", csv};
        std::vector<char*> argv;
        // argv points into args, which must outlive the call; the list ends with a null pointer,
        // as C programs expect of argv.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::fflush(stdout);
        if (Quietly(mecab_dict_index, int(args.size()), argv.data()) != 0)
            throw std::runtime_error("MeCab cannot compile " + target.string());
        fs::remove(csv);
        // The target is replaced only after compiling succeeds; the digest follows, so it
        // describes the file that is now at the target.
        fs::rename(compiled, target);
        WriteDigest(target, NameDictionaryDigestPath(dbPath));
    } catch (...) {
        // The error_code overloads make removing a file that is already gone a no-op, so the
        // original exception is the one rethrown.
        std::error_code ec;
        fs::remove(csv, ec);
        fs::remove(compiled, ec);
        throw;
    }
}
