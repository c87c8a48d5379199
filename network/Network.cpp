// Lines, stations, train types and map positions of the TALVENOR SUBWAY.
#include "Network.h"
#include <cstdio>
#include <stdexcept>

namespace network {

namespace {

// Door offsets of a train of `cars` cars of `carLength` pixels, with the
// doors at `inCar` offsets inside each car.
std::vector<int> Doors(int cars, int carLength, std::initializer_list<int> inCar) {
    // Offsets run car by car. For example, 2 cars of 160 pixels with doors at {28, 71} give 28,
    // 71, 188 and 231.
    std::vector<int> d;
    for (int c = 0; c < cars; ++c)
        for (int x : inCar) d.push_back(c * carLength + x);
    return d;
}

// The picture length is cars * carLength, e.g. 8 * 160 = 1280 for a1000.
TrainType Train(std::string image, std::string typeJ, std::string sound, int cars, int carLength,
                std::initializer_list<int> inCar, uint32_t body, uint32_t stripe) {
    return TrainType{std::move(image),
                     std::move(typeJ),
                     std::move(sound),
                     cars * carLength,
                     Doors(cars, carLength, inCar),
                     body,
                     stripe};
}

// Line A runs west to east across the map, line H south from the interchange,
// line N north to south, crossing line A between A05 and A06.
std::vector<Line> BuildLines() {
    Line a;
    a.letter = 'A';
    a.nameJ = "暁線";
    a.nameE = "Akatsuki Line";
    a.readingJ = "アカツキセン";
    a.menuCaption = "タルベノール地下鉄 暁線 - Akatsuki Line";
    a.color = 0x00285AE6; // vermilion
    const char* aNames[13][3] = {{"霜月原", "Shimotsukihara", "シモツキハラ"},
                                 {"鈴音坂", "Suzunezaka", "スズネザカ"},
                                 {"蒼柳台", "Soryudai", "ソーリューダイ"},
                                 {"灯籠町", "Torocho", "トーローチョー"},
                                 {"白砂橋", "Shirasunabashi", "シラスナバシ"},
                                 {"朝霧通", "Asagiridori", "アサギリドーリ"},
                                 {"琥珀町", "Kohakucho", "コハクチョー"},
                                 {"星見ヶ丘", "Hoshimigaoka", "ホシミガオカ"},
                                 {"銀河広場", "Gingahiroba", "ギンガヒロバ"},
                                 {"風車前", "Fushamae", "フーシャマエ"},
                                 {"翠湖", "Suiko", "スイコ"},
                                 {"雲雀野", "Hibarino", "ヒバリノ"},
                                 {"虹ヶ浦", "Nijigaura", "ニジガウラ"}};
    for (int i = 0; i < 13; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "A%02d", i + 1);
        // snprintf fits the three-character code and its NUL into code[4]. Stations sit 45 pixels
        // apart on y = 230, from x = 40 at A01 to x = 580 at A13.
        a.stations.push_back({code, aNames[i][0], aNames[i][1], 40 + 45 * i, 230, aNames[i][2]});
    }
    a.trains = {
        Train("a1000", "1000形 普通", "a1000", 8, 160, {28, 71, 114}, 0x00E0E0E0, 0x00285AE6),
        Train("a3000", "3000形 普通", "a3000", 8, 160, {20, 54, 88, 122}, 0x00D8D0C8, 0x00205090),
        Train("a7000", "7000形 直通", "a7000", 8, 156, {26, 69, 112}, 0x00F0F0F0, 0x004070F0),
    };

    Line h;
    h.letter = 'H';
    h.nameJ = "星空線";
    h.nameE = "Hoshizora Line";
    h.readingJ = "ホシゾラセン";
    h.menuCaption = "タルベノール地下鉄 星空線 - Hoshizora Line";
    h.color = 0x00DC9628; // sky blue
    const char* hNames[7][3] = {{"銀河広場", "Gingahiroba", "ギンガヒロバ"}, {"硝子町", "Garasucho", "ガラスチョー"},
                                {"雪柳", "Yukiyanagi", "ユキヤナギ"},        {"鳴砂", "Narisuna", "ナリスナ"},
                                {"燈台山", "Todaiyama", "トーダイヤマ"},     {"潮騒", "Shiosai", "シオサイ"},
                                {"岬ノ森", "Misakinomori", "ミサキノモリ"}};
    for (int i = 0; i < 7; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "H%02d", i + 1);
        // H01 lands at (400, 230), the same point as A09 (40 + 45 * 8), so the interchange shares
        // one map mark; H07 is at y = 500.
        h.stations.push_back({code, hNames[i][0], hNames[i][1], 400, 230 + 45 * i, hNames[i][2]});
    }
    h.trains = {
        Train("h200", "200形", "h200", 6, 150, {24, 66, 108}, 0x00E8E8E8, 0x00DC9628),
        Train("h500", "500形", "h500", 6, 150, {30, 102}, 0x00C0C8D0, 0x00A06020),
        Train("h900", "900形 新型", "h900", 6, 148, {22, 65, 108}, 0x00F4F4F4, 0x00F0C040),
    };

    Line n;
    n.letter = 'N';
    n.nameJ = "渚線";
    n.nameE = "Nagisa Line";
    n.readingJ = "ナギサセン";
    n.menuCaption = "タルベノール地下鉄 渚線 - Nagisa Line";
    n.color = 0x0050AA3C; // leaf green
    const char* nNames[16][3] = {
        {"北斗門", "Hokutomon", "ホクトモン"},         {"若葉松", "Wakabamatsu", "ワカバマツ"},
        {"紅梅坂", "Kobaizaka", "コーバイザカ"},       {"織姫", "Orihime", "オリヒメ"},
        {"時計塔", "Tokeito", "トケイトー"},           {"花筏", "Hanaikada", "ハナイカダ"},
        {"錦鯉池", "Nishikigoiike", "ニシキゴイイケ"}, {"風鈴通", "Furindori", "フーリンドーリ"},
        {"瑠璃橋", "Ruribashi", "ルリバシ"},           {"萩の辻", "Haginotsuji", "ハギノツジ"},
        {"月光院", "Gekkoin", "ゲッコーイン"},         {"水鏡", "Mizukagami", "ミズカガミ"},
        {"蛍ヶ淵", "Hotarugafuchi", "ホタルガフチ"},   {"夕凪", "Yunagi", "ユーナギ"},
        {"千鳥洲", "Chidorisu", "チドリス"},           {"南風埠頭", "Haefuto", "ハエフトー"}};
    for (int i = 0; i < 16; ++i) {
        char code[4];
        std::snprintf(code, sizeof code, "N%02d", i + 1);
        // A wider gap where the line crosses line A (between N06 and N07).
        int y = i < 6 ? 20 + 32 * i : 280 + 36 * (i - 6);
        n.stations.push_back({code, nNames[i][0], nNames[i][1], 240, y, nNames[i][2]});
    }
    n.trains = {
        Train("n01", "01系", "n01", 5, 140, {30, 92}, 0x00D0D8D0, 0x0050AA3C),
        Train("n05", "05系", "n05", 5, 140, {22, 61, 100}, 0x00E8E8E8, 0x00307030),
        Train("n10", "10系 新型", "n10", 5, 138, {28, 92}, 0x00F8F8F8, 0x0040D0A0),
    };
    // The lines come in the order A, H, N, which Lines and every search over it follow.
    return {a, h, n};
}

} // namespace

const std::vector<Line>& Lines() {
    // Built once, on the first call; the returned references stay valid for the rest of the
    // program.
    static const std::vector<Line> lines = BuildLines();
    return lines;
}

const Line& LineByLetter(char letter) {
    for (const auto& l : Lines())
        if (l.letter == letter) return l;
    // An unknown letter throws rather than returning a default line.
    throw std::out_of_range("no line " + std::string(1, letter));
}

const Station& StationByCode(std::string_view code) {
    // Lines are searched in order A, H, N, and each code carries its line's letter, so a code
    // matches at most one station.
    for (const auto& l : Lines())
        for (const auto& s : l.stations)
            if (s.code == code) return s;
    throw std::out_of_range("no station " + std::string(code));
}

const OuterNames& Outer() {
    // The braced values fill OuterNames in member order: the nine Japanese and English texts, then
    // the five readings. Reordering the struct's members would silently shift these texts.
    static const OuterNames o{"黒鷺",
                              "Kurosagi", // other operator's station before A01
                              "北嶺電鉄線",
                              "Hokurei Railway Line", // its line
                              "氷室高原",             // far destination on that line
                              "灯影岬",
                              "Hokagemisaki", // other railway's station beyond H07
                              "灯影鉄道線",
                              "the Hokage Railway Line", // its line
                              "クロサギ",
                              "ホクレイデンテツセン",
                              "ヒムロコーゲン",
                              "ホカゲミサキ",
                              "ホカゲテツドーセン"};
    return o;
}

std::vector<Name> Names() {
    std::vector<Name> names;
    // A text already present keeps its first reading. The interchange name appears on lines A and
    // H but is listed once.
    auto add = [&](const std::string& text, const std::string& reading) {
        for (const Name& n : names)
            if (n.textJ == text) return;
        names.push_back({text, reading});
    };
    // Order: each line's name followed by its stations, then the names beyond the edges.
    for (const Line& l : Lines()) {
        add(l.nameJ, l.readingJ);
        for (const Station& s : l.stations) add(s.nameJ, s.readingJ);
    }
    const OuterNames& o = Outer();
    add(o.a01NeighbourJ, o.a01NeighbourReading);
    add(o.a01ThroughLineJ, o.a01ThroughLineReading);
    add(o.a01FarDestinationJ, o.a01FarDestinationReading);
    add(o.h07NeighbourJ, o.h07NeighbourReading);
    add(o.h07LineJ, o.h07LineReading);
    return names;
}

const SpecialTrackNumbers& SpecialNumbers() {
    // Element n is the number written on the sign of track n + 1, e.g. the sign of A01's track 1
    // shows "4".
    static const SpecialTrackNumbers n{{"4", "3", "2", "1"}, {"2", "1", "4", "3"}};
    return n;
}

} // namespace network
