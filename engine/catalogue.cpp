#include "catalogue.h"

namespace zv {

namespace {

// The twelve signs in zodiac order; the texts are shown exactly as written.
constexpr std::array<SignEntry, 12> kCatalogue{{
    {1, "Aries", "aries.jpg",
     "Adventurous, Egoistic, Self-Confident, Energetic",
     "Sorrel, Chestnut",
     "They have a small stature. They are usually active and fun horses. They are impatient about everything. They usually are very sensitive about how you deal with them and may not live for very long."},
    {2, "Taurus", "taurus.jpg",
     "Dominating, Cautious, Harmonious, Rigid",
     "Chestnut, Chocolate",
     "They are usually small but well balanced. They are not highly energetic but can be very stubborn. They may also be short tempered sometimes. They need to be trained well in their childhood so that they perform to their capacity as adults. They may be cranky as they grow older."},
    {3, "Gemini", "gemini.jpg",
     "Outgoing, Cheerful, Happy, Kind, Gentle",
     "Not Available",
     "These horses will be tall, smart and energetic. They will be the kind of race horses you would like to have. But they may not be able to focus on one thing for long. They may suffer from respiratory infections."},
    {4, "Cancer", "cancer.jpg",
     "Sensitive, Intuitive, Moody, Cautious",
     "Light Brown",
     "These horses are easy to maintain. They are large and sturdy. They have glowing coats. They are very moody and good for field work. They may not have much speed. They may be colic."},
    {5, "Leo", "leo.jpg",
     "Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident",
     "Not Available",
     "They look and behave like kings. There is something regal about these horses from their tail, hair, coats to their mane. They do not like to be handled on their head. They hate water and bathing. They get upset over small changes. They make good show horses. They have a good memory and can be well trained. They may suffer from back and heart problems."},
    {6, "Virgo", "virgo.jpg",
     "Obsessive, Perfectionist, Clean, Placid. Nervous",
     "Not Available",
     "The horse of this sign may be the complaining types. They may be shy and fearful. They run good in short bursts and can be handled well by experienced riders. They may have stomach related problems."},
    {7, "Libra", "libra.jpg",
     "Harmonious, Peaceful, Elegant, Beautiful",
     "Not Available",
     "They are loving and gentle horses. They are good with children and can be easily handled by beginners. They are gentle and will allow to be touched and pampered."},
    {8, "Scorpio", "scorpio.jpg",
     "Brave, Enduring, Intense, Pushy",
     "Dark",
     "This horse is a stallion. They are usually shy. They are highly focused. They may be stubborn. They learn well when taught in childhood. They may suffer from stomach related problems."},
    {9, "Sagittarius", "sagittarius.jpg",
     "Optimistic, Freedom, Loving, Adventurous, Happy",
     "Not Available",
     "These horses will be active and alert. They will not be easy to handle as they have a mind of their own. They will be energetic and love freedom. They have a short span of attention."},
    {10, "Capricorn", "capricorn.jpg",
     "Practical, Hard Working, Materialistic, Detached, Dependable",
     "Grey, Chestnut",
     "These horses will be silly and childish as kids but mature into dependable adults. They may face some knee problem. They will perform well and work hard to please their masters."},
    {11, "Aquarius", "aquarius.jpg",
     "Telepathic, Individualistic, Freedom Loving, Stubborn",
     "Not Available",
     "These horses are very difficult to control since they have a mind of their own. They may have some problems with their ankles. They love to spend time in the outdoors. They have a curious mind and can endure hard work."},
    {12, "Pisces", "pisces.jpg",
     "Gentle, Intuitive, Loving",
     "Not Available",
     "This horse will be lost in his own world. They usually have expressive eyes. They may face foot problems and will not be good learners. They make good riding horses for children. They need to trust their rider completely before performing well for him."},
}};

} // namespace

const std::array<SignEntry, 12>& catalogue() { return kCatalogue; }

const SignEntry* lookupSign(std::string_view name)
{
    for (const SignEntry& entry : kCatalogue) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace zv
