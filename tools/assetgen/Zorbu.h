#pragma once

// Where the zorbu's features sit in each scene, so that every overlay (dirt, foam, hair, glasses,
// dresses ...) lands on the character. All points are design units (768 x 1024, origin bottom-left,
// y up). Every character and overlay picture is shown with a scale that maps one picture pixel to one
// design unit, centred (anchor 0.5, 0.5) on its scene position; toPicture() turns a design point into
// a pixel of such a picture (origin top-left, y down), which is what cairo draws in (see Vec2.h).

#include "Vec2.h"

#include <string_view>

namespace assetgen::zorbu {

struct Pose {
    std::string_view picture;  // the character picture of the scene
    Vec2 position;             // where the scene centres it
    int width = 0;             // picture size in pixels (= design units)
    int height = 0;

    Vec2 headCentre;
    double headRadius = 0;
    double tilt = 0;           // degrees the head is turned counter-clockwise (the right ear up)
    Vec2 leftEye;              // viewer's left
    Vec2 rightEye;
    double eyeRadius = 0;
    Vec2 nose;
    Vec2 mouth;                // centre of the smile
    double mouthWidth = 0;
    Vec2 leftCheek;
    Vec2 rightCheek;
    Vec2 hairTop;              // top of the head, where hair and hair bands sit
    Vec2 neck;                 // where a necklace lies
    Vec2 bodyCentre;           // the pear-shaped body
    double bodyRadiusX = 0;
    double bodyRadiusY = 0;
    Vec2 leftShoulder;
    Vec2 rightShoulder;
    Vec2 leftHand;
    Vec2 rightHand;
    Vec2 leftFoot;
    Vec2 rightFoot;
    double footRadius = 0;

    // The blinking-eyes overlay of the scene (absent on the title screen: eyeFrames == 0).
    std::string_view eyeFramePattern; // printf pattern of the frame names, %d = 1..eyeFrames
    int eyeFrames = 0;
    Vec2 eyesPosition;
    int eyesWidth = 0;
    int eyesHeight = 0;

    constexpr Vec2 toCanvas(Vec2 design) const { return toPicture(design, position, width, height); }
};

// Spa: a dirty, slightly tilted head; the overlays of the spa (dirt, foam, cream mask, cucumbers,
// teeth, bubbles, sweat drops) were placed around these points.
inline constexpr Pose spa{
    .picture = "spa_character.png",
    .position = {384, 512},
    .width = 768,
    .height = 1024,
    .headCentre = {352, 832},
    .headRadius = 152,
    .tilt = 9.2,
    .leftEye = {306, 869},
    .rightEye = {392, 883},
    .eyeRadius = 31,
    .nose = {356, 833},
    .mouth = {366, 745},
    .mouthWidth = 92,
    .leftCheek = {282, 792},
    .rightCheek = {436, 816},
    .hairTop = {345, 960},
    .neck = {372, 690},
    .bodyCentre = {375, 470},
    .bodyRadiusX = 170,
    .bodyRadiusY = 225,
    .leftShoulder = {235, 610},
    .rightShoulder = {515, 615},
    .leftHand = {190, 470},
    .rightHand = {560, 478},
    .leftFoot = {292, 252},
    .rightFoot = {462, 252},
    .footRadius = 58,
    .eyeFramePattern = "Spa_eye_animatoin_%d.png",
    .eyeFrames = 5,
    .eyesPosition = {348, 874},
    .eyesWidth = 200,
    .eyesHeight = 120,
};

// Hair salon: the 108 strand roots run along the hairline arc (centre (381, 642), radius about 183);
// the head top inside it is bare so that the strands make the hair.
inline constexpr Pose salon{
    .picture = "HAIR_SALON_zorbu-character.png",
    .position = {384, 513},
    .width = 768,
    .height = 1024,
    .headCentre = {381, 640},
    .headRadius = 200,
    .tilt = 0,
    .leftEye = {317, 703},
    .rightEye = {427, 703},
    .eyeRadius = 34,
    .nose = {372, 660},
    .mouth = {372, 606},
    .mouthWidth = 104,
    .leftCheek = {275, 640},
    .rightCheek = {470, 640},
    .hairTop = {381, 825},
    .neck = {378, 452},
    .bodyCentre = {380, 320},
    .bodyRadiusX = 180,
    .bodyRadiusY = 160,
    .leftShoulder = {245, 420},
    .rightShoulder = {515, 420},
    .leftHand = {200, 300},
    .rightHand = {560, 300},
    .leftFoot = {300, 175},
    .rightFoot = {460, 175},
    .footRadius = 60,
    .eyeFramePattern = "Hair_salon_eye_animatoin_%d.png",
    .eyeFrames = 5,
    .eyesPosition = {372, 703},
    .eyesWidth = 260,
    .eyesHeight = 120,
};

// Make-up: a close-up; the big head fills the mirror, the shoulders end behind the item panels.
inline constexpr Pose makeUp{
    .picture = "makeUp_Character.png",
    .position = {384, 489},
    .width = 768,
    .height = 1024,
    .headCentre = {361, 668},
    .headRadius = 245,
    .tilt = 0,
    .leftEye = {288, 722},
    .rightEye = {434, 722},
    .eyeRadius = 46,
    .nose = {361, 668},
    .mouth = {361, 592},
    .mouthWidth = 124,
    .leftCheek = {250, 625},
    .rightCheek = {472, 625},
    .hairTop = {361, 900},
    .neck = {361, 380},
    .bodyCentre = {361, 240},
    .bodyRadiusX = 215,
    .bodyRadiusY = 180,
    .leftShoulder = {190, 340},
    .rightShoulder = {532, 340},
    .leftHand = {150, 200},
    .rightHand = {572, 200},
    .leftFoot = {280, 150},
    .rightFoot = {442, 150},
    .footRadius = 60,
    .eyeFramePattern = "Makeup_eye_animatoin_%d.png",
    .eyeFrames = 5,
    .eyesPosition = {361, 723},
    .eyesWidth = 300,
    .eyesHeight = 130,
};

// Dress-up: the whole zorbu standing, so that dresses fit the body and shoes the feet.
inline constexpr Pose dressUp{
    .picture = "dressup_Character.png",
    .position = {384, 515},
    .width = 768,
    .height = 1024,
    .headCentre = {374, 835},
    .headRadius = 140,
    .tilt = 0,
    .leftEye = {334, 864},
    .rightEye = {414, 864},
    .eyeRadius = 24,
    .nose = {374, 833},
    .mouth = {374, 796},
    .mouthWidth = 64,
    .leftCheek = {303, 808},
    .rightCheek = {445, 808},
    .hairTop = {374, 965},
    .neck = {372, 694},
    .bodyCentre = {382, 530},
    .bodyRadiusX = 140,
    .bodyRadiusY = 165,
    .leftShoulder = {272, 640},
    .rightShoulder = {492, 640},
    .leftHand = {222, 520},
    .rightHand = {542, 520},
    .leftFoot = {330, 338},
    .rightFoot = {440, 338},
    .footRadius = 48,
    .eyeFramePattern = "DressUp_eye_animatoin_%d.png",
    .eyeFrames = 4,
    .eyesPosition = {374, 865},
    .eyesWidth = 170,
    .eyesHeight = 80,
};

// Title screen: a small zorbu beside the play button, waving.
inline constexpr Pose title{
    .picture = "mainScreenzorbu_character.png",
    .position = {622, 335},
    .width = 320,
    .height = 460,
    .headCentre = {618, 415},
    .headRadius = 98,
    .tilt = 0,
    .leftEye = {590, 428},
    .rightEye = {646, 428},
    .eyeRadius = 19,
    .nose = {618, 405},
    .mouth = {618, 382},
    .mouthWidth = 48,
    .leftCheek = {568, 398},
    .rightCheek = {668, 398},
    .hairTop = {618, 513},
    .neck = {620, 318},
    .bodyCentre = {620, 235},
    .bodyRadiusX = 100,
    .bodyRadiusY = 110,
    .leftShoulder = {545, 290},
    .rightShoulder = {695, 290},
    .leftHand = {515, 215},
    .rightHand = {735, 345},
    .leftFoot = {578, 132},
    .rightFoot = {662, 132},
    .footRadius = 34,
    .eyeFramePattern = "",
    .eyeFrames = 0,
    .eyesPosition = {},
    .eyesWidth = 0,
    .eyesHeight = 0,
};

} // namespace assetgen::zorbu
