/*
 * Pairs each file name with a kind and a function that makes its samples, then turns one such
 * entry into .ogg bytes. Building the list synthesises nothing: the work starts when encodeSound
 * calls make(). The spoken lines are appended from voiceLines(), so a line added there appears
 * here by itself. The kind also decides the encoding quality.
 */
#include "SoundCatalog.h"

#include "Effects.h"
#include "Music.h"
#include "OggEncoder.h"
#include "VoiceBank.h"
#include "VoiceLines.h"

namespace assetgen::sound {

std::vector<SoundSpec> soundCatalog()
{
    using namespace effects;
    using K = SoundKind;
    std::vector<SoundSpec> catalog = {
        { "BG.ogg", K::Music, backgroundMusic },
        { "slection button.ogg", K::Effect, buttonClick },
        // hair salon: selection sounds, then the tools' looping sounds
        { "rasor.ogg", K::Effect, trimmerSwitchOn },
        { "hair_color.ogg", K::Effect, colourBottleTap },
        { "HairDryer.ogg", K::Loop, dryerLoop },
        { "comb.ogg", K::Loop, combLoop },
        { "Scissor.ogg", K::Loop, scissorsLoop },
        { "Trimmer Working.ogg", K::Loop, trimmerLoop },
        { "HairGrowth.ogg", K::Loop, hairGrowthLoop },
        { "Hair Straightner.ogg", K::Loop, straightenerLoop },
        { "curly.ogg", K::Loop, curlerLoop },
        { "Spray.ogg", K::Loop, sprayLoop },
        // spa
        { "Shower.ogg", K::Loop, showerLoop },
        { "Steam.ogg", K::Loop, steamLoop },
        { "Towel Rub.ogg", K::Loop, towelRubLoop },
        { "Brush.ogg", K::Effect, toothBrushing },
        { "Sponge.ogg", K::Effect, spongeSquelch },
        { "Mask.ogg", K::Effect, creamRub },
        { "Shampoo press.ogg", K::Effect, bottleSqueeze },
        { "SIP.ogg", K::Effect, sip },
        { "Gurgelling.ogg", K::Effect, gargle },
        { "Spitting.ogg", K::Effect, spit },
        { "Lemon Dish.ogg", K::Effect, slicePlop },
        { "Towel Touch.ogg", K::Effect, towelPickUp },
        // items put on, and the sparkle moments that share their sounds
        { "Eye leshes.ogg", K::Effect, sparkleChimes },
        { "Earings.ogg", K::Effect, tinkle },
        { "Hair band_2.ogg", K::Effect, bloopTwinkle },
        { "Hair.ogg", K::Effect, swishChime },
        { "Eye Colour.ogg", K::Effect, glassyTing },
        { "Necklace.ogg", K::Effect, beadJingle },
        { "Dress.ogg", K::Effect, fabricTaDa },
        { "Shoes.ogg", K::Effect, heelTaps },
    };
    for (const VoiceLine& line : voiceLines()) {
        // A copy, because the list from voiceLines() is gone after this loop while the function
        // lives on in the catalogue. The function returns a copy of the bank's samples, and the
        // first such call makes the bank speak every line.
        const std::string file = line.file;
        catalog.push_back({ file, K::Voice, [file] { return VoiceBank::shared().line(file); } });
    }
    return catalog;
}

std::vector<std::uint8_t> encodeSound(const SoundSpec& entry)
{
    OggSettings settings;
    // The music plays longest and quietly, so it takes the lowest quality that still sounds clean.
    settings.quality = entry.kind == SoundKind::Music ? 0.2f : 0.4f;
    settings.serial = serialFor(entry.file);
    // Cuts at the last dot, so "Hair band_2.ogg" gets the title "Hair band_2"; a name without a
    // dot is kept whole.
    settings.title = entry.file.substr(0, entry.file.rfind('.'));
    return encodeOggVorbis(entry.make(), settings);
}

} // namespace assetgen::sound
