// The route map of the sample network: every hot spot lies over its station's
// mark on the picture. With VELKARO_SHOT_DIR set, the map is saved with the
// spots outlined, for a look by eye (tests/screenshots.sh takes the main window).
#include "ViewFixture.h"

#include "Network.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

namespace {

TEST_F(ViewTest, RouteMapHotSpotsCoverTheStationMarks) {
    const QString map = VELKARO_BIN_DIR "/Form/RouteMap.png";
    ASSERT_TRUE(QFile::exists(map)) << "no sample network in " VELKARO_BIN_DIR;
    Start();
    f->AppDir = VELKARO_BIN_DIR;
    app->CreateForm(MapForm1);
    EXPECT_TRUE(errors.empty());
    QImage picture = MapForm1->Image1->Picture();
    ASSERT_EQ(picture.size(), QSize(640, 640));
    std::vector<std::pair<std::string, THotSpot*>> spots = {
#define VELKARO_SPOT_ROW(c) {#c, MapForm1->c},
        VELKARO_MAP_CODES(VELKARO_SPOT_ROW)
#undef VELKARO_SPOT_ROW
    };
    QImage overlay = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&overlay);
    p.setPen(Qt::red);
    for (auto& [code, spot] : spots) {
        SCOPED_TRACE(code);
        int dark = 0;
        for (int y = spot->Top(); y < spot->Top() + spot->Height(); ++y)
            for (int x = spot->Left(); x < spot->Left() + spot->Width(); ++x)
                if (qGray(picture.pixel(x, y)) < 160) ++dark;
        EXPECT_GE(dark, 10) << "no mark under the hot spot";
        p.drawRect(spot->Left(), spot->Top(), spot->Width() - 1, spot->Height() - 1);
    }
    p.end();
    if (const char* dir = std::getenv("VELKARO_SHOT_DIR")) overlay.save(QString(dir) + "/routemap-spots.png");
}

} // namespace
