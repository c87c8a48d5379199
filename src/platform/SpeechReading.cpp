#include "SpeechReading.h"
#include "Exception.h"
#include "NameDictionaryCheck.h"

#include <mecab.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char* kDictionary = "/var/lib/mecab/dic/ipadic-utf8";

std::mutex mutex;
std::unique_ptr<MeCab::Model> model;
std::unique_ptr<MeCab::Tagger> tagger; // of model
std::string loadedNames;               // the names' dictionary of model

bool isUtf8Dictionary(MeCab::Tagger& t) {
    const MeCab::DictionaryInfo* info = t.dictionary_info();
    if (!info || !info->charset) return false;
    std::string cs = info->charset;
    for (char& c : cs) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return cs == "utf-8" || cs == "utf8";
}

// Arguments as words, so that paths may hold blanks. Caller holds the mutex.
bool createTagger(std::vector<std::string> args) {
    args.insert(args.begin(), "mecab");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    tagger.reset();
    model.reset(MeCab::createModel(static_cast<int>(args.size()), argv.data()));
    if (model) tagger.reset(model->createTagger());
    return tagger != nullptr;
}

// Caller holds the mutex.
MeCab::Tagger& startLocked(const std::string& names) {
    if (tagger && names == loadedNames) return *tagger;
    tagger.reset();
    model.reset();
    loadedNames = names;
    std::vector<std::string> args;
    struct stat st {};
    if (stat(kDictionary, &st) == 0) args = {"-d", kDictionary};
    if (!names.empty()) {
        args.insert(args.end(), {"-u", names});
        if (!createTagger(args))
            throw Exception(
                AnsiString::FromUtf8("読みの辞書を読み込めません: " + names + " (" + MeCab::getLastError() + ")"));
    }
    if (!tagger && !args.empty()) createTagger(args);
    if (!tagger) createTagger({});
    if (!tagger) throw Exception(AnsiString::FromUtf8(std::string("MeCab を開始できません: ") + MeCab::getLastError()));
    if (!isUtf8Dictionary(*tagger)) {
        tagger.reset();
        model.reset();
        throw Exception(AnsiString::FromUtf8("MeCab の UTF-8 辞書がありません"));
    }
    return *tagger;
}

// Field i (0-based) of a comma-separated feature string, or empty.
std::string_view field(std::string_view csv, int i) {
    size_t start = 0;
    for (; i > 0; --i) {
        size_t comma = csv.find(',', start);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
    size_t end = csv.find(',', start);
    return csv.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

constexpr std::string_view kSmallKe = "ヶ", kSmallKa = "ヵ";

// Railway readings that the dictionary gets wrong: the small ke and ka in
// place names ("虹ヶ浦") are read ga and ka, and "行き" after a destination
// is yuki, as station announcements say it.
std::string_view railwayReading(std::string_view surface, std::string_view previousPos) {
    if (surface == kSmallKe) return "ガ";
    if (surface == kSmallKa) return "カ";
    if (surface == "行き" && previousPos == "名詞") return "ユキ";
    return {};
}

// A word without a reading stays as written, but a small ke or ka in it is
// still read as a kana the voice knows.
void appendUnread(std::string& out, std::string_view surface) {
    while (!surface.empty()) {
        std::string_view small = surface.starts_with(kSmallKe)   ? kSmallKe
                                 : surface.starts_with(kSmallKa) ? kSmallKa
                                                                 : std::string_view{};
        if (small.empty()) {
            out.push_back(surface.front());
            surface.remove_prefix(1);
        } else {
            out.append(railwayReading(small, {}));
            surface.remove_prefix(small.size());
        }
    }
}

} // namespace

std::string NamesDictionaryBeside(const std::string& databasePath) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::path(databasePath).replace_extension(".dic");
    return std::filesystem::is_regular_file(path, ec) ? UsableNameDictionary(path.string()) : std::string();
}

void StartJapaneseReading(const std::string& namesDictionary) {
    std::lock_guard<std::mutex> lock(mutex);
    startLocked(namesDictionary);
}

void StopJapaneseReading() {
    std::lock_guard<std::mutex> lock(mutex);
    tagger.reset();
    model.reset();
}

std::string JapaneseReading(const std::string& utf8) {
    std::lock_guard<std::mutex> lock(mutex);
    MeCab::Tagger& t = tagger ? *tagger : startLocked(std::string());
    std::string out;
    std::string_view previousPos;
    for (const MeCab::Node* n = t.parseToNode(utf8.c_str(), utf8.size()); n; n = n->next) {
        if (n->stat == MECAB_BOS_NODE || n->stat == MECAB_EOS_NODE) continue;
        std::string_view surface(n->surface, n->length);
        std::string_view feature = n->feature ? n->feature : "";
        // IPA dictionary: field 0 is the part of speech, field 7 the reading,
        // field 8 the pronunciation ("ワ" for the particle "は", long vowels as "ー").
        std::string_view reading = railwayReading(surface, previousPos);
        if (reading.empty()) reading = field(feature, 8);
        if (reading.empty() || reading == "*") reading = field(feature, 7);
        previousPos = field(feature, 0);
        // Blanks between words are part of the text; MeCab drops them.
        out.append(n->surface - n->rlength + n->length, n->rlength - n->length);
        if (reading.empty() || reading == "*") appendUnread(out, surface);
        else out.append(reading);
    }
    return out;
}
