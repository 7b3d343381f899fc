/*
 * A fixed table that links the file name of each spoken line to the text given to the synthesiser.
 * The sound catalogue makes one entry per row, and the voice bank speaks the rows from top to
 * bottom. Because each line is slightly affected by those spoken before it, moving, adding or
 * rewording a row can change how later ones sound.
 */
#include "VoiceLines.h"

namespace assetgen::sound {

std::vector<VoiceLine> voiceLines()
{
    // The file name is the lookup key, so it must match to the letter, double spaces included, as
    // in "i need a  hair style.ogg"; spelling is put right in the second text only. Names must be
    // unique: a repeated one would overwrite the earlier samples in the bank and appear twice in
    // the catalogue.
    return {
        // title
        { "quillimo.ogg", "Quillimo!" },
        // hair salon
        { "i need a hair colour.ogg", "I need a hair colour!" },
        { "oh thats nice.ogg", "Oh, that's nice!" },
        { "ah they looks nice now.ogg", "Ah, they look nice now!" },
        { "wow i look so good.ogg", "Wow, I look so good!" },
        { "you wonderful and amazing.ogg", "You're wonderful and amazing!" },
        { "good job.ogg", "Good job!" },
        { "i love you.ogg", "I love you!" },
        // spa pages and steps
        { "apply the shampoo.ogg", "Apply the shampoo!" },
        { "thats a facewash.ogg", "That's a face wash!" },
        { "wow what a fragrance.ogg", "Wow, what a fragrance!" },
        { "i need a mask.ogg", "I need a mask!" },
        { "hey i need an eye mask.ogg", "Hey, I need an eye mask!" },
        { "o ho i need to brush my teeth.ogg", "Oho! I need to brush my teeth!" },
        { "oh whats that.ogg", "Oh, what's that?" },
        { "oh water for gaggle.ogg", "Oh, water for gargle!" },
        { "can you wipe my face plz.ogg", "Can you wipe my face, please?" },
        { "shower plz.ogg", "Shower, please!" },
        { "hey i am sweating.ogg", "Hey, I am sweating!" },
        { "ah my skin is glowing again.ogg", "Ah, my skin is glowing again!" },
        { "wow i feeling fresh now.ogg", "Wow, I'm feeling fresh now!" },
        // make-up and dress-up prompts
        { "Time to change the Hair Style.ogg", "Time to change the hair style!" },
        { "i need a  hair style.ogg", "I need a hair style!" },
        { "can i have a nice eyebrows.ogg", "Can I have nice eyebrows?" },
        { "hey new  pair of lenses.ogg", "Hey, new pair of lenses!" },
        { "hey let me pick up nice tatoo.ogg", "Hey, let me pick up nice tattoo!" },
        { "oh i need a nice bow.ogg", "Oh, I need a nice bow!" },
        { "hey can i have a new pair of glares.ogg", "Hey, can I have a new pair of glares?" },
        { "choose a dress.ogg", "Choose a dress!" },
        { "i ned a pair of shoose.ogg", "I need a pair of shoes!" },
    };
}

} // namespace assetgen::sound
