/*
 * Defines the shared state once; the nine choice variables return to 0 whenever the title screen
 * is set up.
 */
#include "Globals.h"

int music = 1;
int HelloWorld_setting = 0;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
int I5_Height = 0;

int hair_var = 0;
int Hat_var = 0;
int nakless_var = 0;
int blush_var = 0;
int EyeBrow_var = 0;
int eye_var = 0;
int dress_var = 0;
int shoes_var = 0;
int Goggle_var = 0;
