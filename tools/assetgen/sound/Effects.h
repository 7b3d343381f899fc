#pragma once

// The synthesised sound effects, one maker per sound. Each is deterministic (its own fixed noise
// seed) and returns finished, levelled samples; the loop makers return seamless loops.

#include "Audio.h"

namespace assetgen::sound::effects {

// Buttons and the hair-salon tools.
Samples buttonClick(); // a short bright tick
Samples trimmerSwitchOn(); // the trimmer starts up
Samples colourBottleTap(); // a colour bottle is chosen: two bloops and a glint
Samples dryerLoop(); // warm motor hum with rushing air
Samples combLoop(); // two strokes of comb teeth through hair
Samples scissorsLoop(); // two crisp snips
Samples trimmerLoop(); // a buzzing hum
Samples hairGrowthLoop(); // oil: a soft shimmer with little glugs
Samples straightenerLoop(); // a hot sizzle over a low hum
Samples curlerLoop(); // springy twirls
Samples sprayLoop(); // the hiss of a spray

// The spa.
Samples showerLoop(); // running water with droplets
Samples steamLoop(); // a soft, swelling whoosh
Samples towelRubLoop(); // rhythmic rubbing of cloth
Samples toothBrushing(); // a rhythmic scrub
Samples spongeSquelch(); // soft squelches and bubble pops
Samples creamRub(); // smooth creamy squishes
Samples bottleSqueeze(); // squeeze, squirt and a little splat
Samples sip(); // a comic slurp and gulp
Samples gargle(); // a bubbly gargle
Samples spit(); // "ptooey" and a splat
Samples slicePlop(); // a cucumber slice lands on an eye
Samples towelPickUp(); // a soft whoosh of cloth

// Make-up and dress-up items, and the sparkle moments that share their sounds.
Samples sparkleChimes(); // a rising bell arpeggio
Samples tinkle(); // a falling tinkle of little bells
Samples bloopTwinkle(); // a bloop and two twinkles
Samples swishChime(); // a swish and a bright chord
Samples glassyTing(); // two glassy tings
Samples beadJingle(); // beads jingling
Samples fabricTaDa(); // cloth whoosh and a ta-da
Samples heelTaps(); // two heel taps and a glint

} // namespace assetgen::sound::effects
