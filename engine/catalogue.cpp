/*
 * Keeps the twelve sun signs as one constexpr table whose fields are string_views over string
 * literals, and offers it in two read-only ways: the whole array from catalogue(), or one entry
 * found by name through lookupSign(). Because the table has static storage, the reference and
 * pointers handed out stay valid for the whole run. The names are spelt exactly as the month table
 * in sunsign.cpp spells them, so any sign determineSign writes can be passed straight to
 * lookupSign.
 */
#include "catalogue.h"

// Marks the texts for the program's translators (the "Catalogue" context); the
// engine itself keeps them in English and the windows translate them when shown.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace zv {

namespace {

// The twelve signs in zodiac order; the texts are shown exactly as written.
constexpr std::array<SignEntry, 12> kCatalogue{{
    {1, QT_TRANSLATE_NOOP("Catalogue", "Aries"), "aries.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Adventurous, Egoistic, Self-Confident, Energetic"),
     QT_TRANSLATE_NOOP("Catalogue", "Sorrel, Chestnut"),
     QT_TRANSLATE_NOOP("Catalogue", "They have a small stature. They are usually active and fun horses. They are impatient about everything. They usually are very sensitive about how you deal with them and may not live for very long.")},
    {2, QT_TRANSLATE_NOOP("Catalogue", "Taurus"), "taurus.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Dominating, Cautious, Harmonious, Rigid"),
     QT_TRANSLATE_NOOP("Catalogue", "Chestnut, Chocolate"),
     QT_TRANSLATE_NOOP("Catalogue", "They are usually small but well balanced. They are not highly energetic but can be very stubborn. They may also be short tempered sometimes. They need to be trained well in their childhood so that they perform to their capacity as adults. They may be cranky as they grow older.")},
    {3, QT_TRANSLATE_NOOP("Catalogue", "Gemini"), "gemini.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Outgoing, Cheerful, Happy, Kind, Gentle"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "These horses will be tall, smart and energetic. They will be the kind of race horses you would like to have. But they may not be able to focus on one thing for long. They may suffer from respiratory infections.")},
    {4, QT_TRANSLATE_NOOP("Catalogue", "Cancer"), "cancer.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Sensitive, Intuitive, Moody, Cautious"),
     QT_TRANSLATE_NOOP("Catalogue", "Light Brown"),
     QT_TRANSLATE_NOOP("Catalogue", "These horses are easy to maintain. They are large and sturdy. They have glowing coats. They are very moody and good for field work. They may not have much speed. They may be colic.")},
    {5, QT_TRANSLATE_NOOP("Catalogue", "Leo"), "leo.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "They look and behave like kings. There is something regal about these horses from their tail, hair, coats to their mane. They do not like to be handled on their head. They hate water and bathing. They get upset over small changes. They make good show horses. They have a good memory and can be well trained. They may suffer from back and heart problems.")},
    {6, QT_TRANSLATE_NOOP("Catalogue", "Virgo"), "virgo.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Obsessive, Perfectionist, Clean, Placid. Nervous"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "The horse of this sign may be the complaining types. They may be shy and fearful. They run good in short bursts and can be handled well by experienced riders. They may have stomach related problems.")},
    {7, QT_TRANSLATE_NOOP("Catalogue", "Libra"), "libra.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Harmonious, Peaceful, Elegant, Beautiful"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "They are loving and gentle horses. They are good with children and can be easily handled by beginners. They are gentle and will allow to be touched and pampered.")},
    {8, QT_TRANSLATE_NOOP("Catalogue", "Scorpio"), "scorpio.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Brave, Enduring, Intense, Pushy"),
     QT_TRANSLATE_NOOP("Catalogue", "Dark"),
     QT_TRANSLATE_NOOP("Catalogue", "This horse is a stallion. They are usually shy. They are highly focused. They may be stubborn. They learn well when taught in childhood. They may suffer from stomach related problems.")},
    {9, QT_TRANSLATE_NOOP("Catalogue", "Sagittarius"), "sagittarius.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Optimistic, Freedom, Loving, Adventurous, Happy"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "These horses will be active and alert. They will not be easy to handle as they have a mind of their own. They will be energetic and love freedom. They have a short span of attention.")},
    {10, QT_TRANSLATE_NOOP("Catalogue", "Capricorn"), "capricorn.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Practical, Hard Working, Materialistic, Detached, Dependable"),
     QT_TRANSLATE_NOOP("Catalogue", "Grey, Chestnut"),
     QT_TRANSLATE_NOOP("Catalogue", "These horses will be silly and childish as kids but mature into dependable adults. They may face some knee problem. They will perform well and work hard to please their masters.")},
    {11, QT_TRANSLATE_NOOP("Catalogue", "Aquarius"), "aquarius.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Telepathic, Individualistic, Freedom Loving, Stubborn"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "These horses are very difficult to control since they have a mind of their own. They may have some problems with their ankles. They love to spend time in the outdoors. They have a curious mind and can endure hard work.")},
    {12, QT_TRANSLATE_NOOP("Catalogue", "Pisces"), "pisces.jpg",
     QT_TRANSLATE_NOOP("Catalogue", "Gentle, Intuitive, Loving"),
     QT_TRANSLATE_NOOP("Catalogue", "Not Available"),
     QT_TRANSLATE_NOOP("Catalogue", "This horse will be lost in his own world. They usually have expressive eyes. They may face foot problems and will not be good learners. They make good riding horses for children. They need to trust their rider completely before performing well for him.")},
}};

} // namespace

// Every call returns the same array, so callers may keep the reference. Entries run in zodiac
// order, and each index is one more than the entry's position: catalogue()[4] is Leo, with index
// 5.
const std::array<SignEntry, 12>& catalogue() { return kCatalogue; }

// For example, "Leo" returns the entry with index 5, while "leo" or "Leo " returns nullptr, since
// no trimming or case folding is done. The pointer aims into the static table, so the caller must
// not delete it and may keep it.
const SignEntry* lookupSign(std::string_view name)
{
    // A linear scan is enough for twelve entries. Every name in the table differs, so at most one
    // entry can match and the scan order does not change the result.
    for (const SignEntry& entry : kCatalogue) {
        // Comparing two string_views compares their characters, not their addresses, so a name
        // built at run time still matches the literal. A translated name never matches, because
        // the table holds the English texts that the windows translate only when shown.
        if (entry.name == name)
            return &entry;
    }
    // An empty name also ends here, since no entry has an empty name. Callers must check for
    // nullptr before using the result.
    return nullptr;
}

} // namespace zv
