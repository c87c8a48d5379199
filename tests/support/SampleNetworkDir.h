// The sample network as a program folder of the test process: a temporary
// folder that links every file the test fixture sample_network wrote into
// the build's program folder (database, names' dictionary, pictures, sounds,
// tiles), but not what a user's run leaves there: no settings file
// (Velkaro.ini) and no photos (Picture/). A test that shows the main window
// there starts from no settings, and what it writes stays out of the build's
// folder. Empty when the sample network is not written.
#pragma once

#include <string>

const std::string& SampleNetworkDir();
