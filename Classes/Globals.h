#pragma once

// The game's shared state: plain process-wide variables, set to their initial values before the
// engine starts and never saved. Every screen reads and writes them directly on the game thread.

// Sound switch: 1 = sound on. Call sites test it before every effect or music start.
extern int music;
// Title screen settings panel: 1 = folded in. Launch sets it to 1.
extern int HelloWorld_setting;
// Vertical scale in percent that screens give their layer so a banner fits below it.
extern float ScalePixels;
// A new ScalePixels has arrived from the Java side and is not yet applied.
extern bool IsScaleWithAnimation;
// Extra vertical offset for tall screens; always 0 in this game.
extern int I5_Height;

// The make-up and dress-up choices: 0 = nothing worn, 1 to 10 = item number.
extern int hair_var;
extern int Hat_var;
extern int nakless_var;
extern int blush_var;
extern int EyeBrow_var;
extern int eye_var;
extern int dress_var;
extern int shoes_var;
extern int Goggle_var;
