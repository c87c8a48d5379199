// Program entry: creates the application's forms in order and runs the message loop.
#include "DataWindow1.h"
#include "InfoWindow1.h"
#include "MainWindow1.h"
#include "MapWindow1.h"

#include "ErrorDialog.h"
#include "Exception.h"
#include "WindowSystem.h"

int main(int argc, char** argv) {
    TWindowSystem windows(argc, argv);
    TApplication app;
    try {
        app.Initialize();
        app.setTitle(SJ("ﾄﾞﾗﾝｾﾞﾙII"));
        app.CreateForm(MainForm1);
        app.CreateForm(DataForm1);
        app.CreateForm(InfoForm1);
        app.CreateForm(MapForm1);
        app.Run();
    } catch (const Exception& e) { app.ShowException(e); }
    return 0;
}
