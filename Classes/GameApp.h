#pragma once

// The application object the players create and start. It holds nothing of its own: launch
// sets up the window and runs the splash; background and foreground stop and start the
// director's frames and pause and resume all sound.

#include "engine/app/Application.h"

class GameApp : public kite::Application {
public:
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
