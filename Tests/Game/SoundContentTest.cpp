#include "Platform/Audio/Bass.h"
#include "Platform/Audio/SoundFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The shipped sounds, as data/sounds.txt names them: each is where the game looks for it and decodes
// through the game's own reader into something the audio layer can place and loop.
namespace
{
	const std::filesystem::path ourData = TARNWICK_DATA_DIR;

	struct SoundRules
	{
		int channels;
		double shortestSeconds;
		double longestSeconds;
		// Loudest sample, as a fraction of full scale.
		double quietestPeak;
		double loudestPeak;
		// An end further from zero is heard as a click when a one-shot starts or stops, when a loop
		// wraps, or at the short gap MP3 leaves where the music loops.
		double loudestEnd;
	};

	// Effects are mono, since the audio layer pans only mono sources; each lives as an object for its
	// length. The music is a stereo track of one to three minutes.
	constexpr SoundRules ourEffect = { 1, 0.05, 2.0, 0.2, 0.95, 0.05 };
	constexpr SoundRules ourMusic = { 2, 60.0, 180.0, 0.3, 0.98, 0.1 };

	std::vector<std::string> ReadSoundList()
	{
		std::ifstream file(ourData / "sounds.txt");
		std::vector<std::string> paths;
		for (std::string line; std::getline(file, line);)
		{
			if (!line.empty() && line.front() != '#')
			{
				paths.push_back(line);
			}
		}
		return paths;
	}

	bool IsMusic(const std::string& aPath)
	{
		return aPath.ends_with(".mp3");
	}

	double Level(std::int16_t aSample)
	{
		return std::abs(aSample) / 32768.0;
	}

	// The largest level of the first and last frames, across channels.
	double EndLevel(const Platform::DecodedSound& aSound)
	{
		const auto channels = static_cast<std::size_t>(aSound.format.channels);
		double level = 0.0;
		for (std::size_t channel = 0; channel < channels; ++channel)
		{
			level = std::max({ level, Level(aSound.samples[channel]), Level(aSound.samples[aSound.samples.size() - channels + channel]) });
		}
		return level;
	}

	Platform::DecodedSound Decode(const std::string& aPath)
	{
		Platform::DecodedSound sound;
		EXPECT_EQ(Platform::DecodeSoundFile((ourData / aPath).string(), sound), BASS_OK) << aPath;
		return sound;
	}

	// Mean power per sample of samples [aBegin, anEnd), full scale 1.
	double Power(const std::vector<std::int16_t>& someSamples, std::size_t aBegin, std::size_t anEnd)
	{
		double sum = 0.0;
		for (std::size_t index = aBegin; index < anEnd; ++index)
		{
			sum += Level(someSamples[index]) * Level(someSamples[index]);
		}
		return sum / static_cast<double>(anEnd - aBegin);
	}

	double Decibels(double aPower)
	{
		return 10.0 * std::log10(aPower);
	}

	// The loudest 400 ms of a mono effect, as a listener hears it go off.
	double LoudestMomentDecibels(const std::vector<std::int16_t>& someSamples, int aFrequency)
	{
		const std::size_t window = std::min(someSamples.size(), static_cast<std::size_t>(aFrequency * 2 / 5));
		double loudest = 0.0;
		for (std::size_t start = 0; start + window <= someSamples.size(); start += static_cast<std::size_t>(aFrequency / 100))
		{
			loudest = std::max(loudest, Power(someSamples, start, start + window));
		}
		return Decibels(loudest);
	}

	// The changes between neighbouring samples of a channel, over the frames [aBegin, anEnd).
	void AddSteps(const Platform::DecodedSound& aSound, std::size_t aBegin, std::size_t anEnd, std::vector<double>& someSteps)
	{
		const auto channels = static_cast<std::size_t>(aSound.format.channels);
		for (std::size_t index = (aBegin + 1) * channels; index < anEnd * channels; ++index)
		{
			someSteps.push_back(std::abs(Level(aSound.samples[index]) - Level(aSound.samples[index - channels])));
		}
	}

	class SoundContentTest : public testing::Test
	{
	protected:
		const std::vector<std::string> mySounds = ReadSoundList();
	};

	TEST_F(SoundContentTest, EverySoundDecodesAtAUsableLengthAndLevelWithoutClicks)
	{
		ASSERT_FALSE(mySounds.empty()) << "no sound list at " << (ourData / "sounds.txt");
		for (const std::string& path : mySounds)
		{
			SCOPED_TRACE(path);
			const SoundRules& rules = IsMusic(path) ? ourMusic : ourEffect;
			Platform::DecodedSound sound;
			ASSERT_EQ(Platform::DecodeSoundFile((ourData / path).string(), sound), BASS_OK);

			EXPECT_EQ(sound.format.frequency, 44100);
			EXPECT_EQ(sound.format.channels, rules.channels);
			const double seconds = static_cast<double>(sound.samples.size()) / (sound.format.channels * sound.format.frequency);
			EXPECT_GE(seconds, rules.shortestSeconds);
			EXPECT_LE(seconds, rules.longestSeconds);
			const auto [quietest, loudest] = std::minmax_element(sound.samples.begin(), sound.samples.end());
			const double peak = std::max(Level(*quietest), Level(*loudest));
			EXPECT_GE(peak, rules.quietestPeak);
			EXPECT_LE(peak, rules.loudestPeak);
			EXPECT_LE(EndLevel(sound), rules.loudestEnd);
		}
	}

	TEST_F(SoundContentTest, NoTwoSoundsAreTheSame)
	{
		std::map<std::vector<std::int16_t>, std::string> seen;
		for (const std::string& path : mySounds)
		{
			Platform::DecodedSound sound;
			ASSERT_EQ(Platform::DecodeSoundFile((ourData / path).string(), sound), BASS_OK) << path;
			const auto [first, added] = seen.emplace(std::move(sound.samples), path);
			EXPECT_TRUE(added) << path << " is the same sound as " << first->second;
		}
	}

	// A sound under another name, or in another case, is one the game never finds.
	TEST_F(SoundContentTest, TheSoundFoldersHoldOnlyListedSounds)
	{
		const std::set<std::string> listed(mySounds.begin(), mySounds.end());
		for (const char* folder : { "Sound", "SoundEffects", "Music" })
		{
			for (const auto& entry : std::filesystem::recursive_directory_iterator(ourData / folder))
			{
				const std::string extension = entry.path().extension().string();
				if (extension == ".wav" || extension == ".mp3")
				{
					EXPECT_TRUE(listed.contains(entry.path().lexically_relative(ourData).generic_string()))
						<< entry.path() << " is not in sounds.txt";
				}
			}
		}
	}

	// The dialogue's typing loop: a completed line lets the loop finish its pass before it stops, so a
	// pass is short and holds several blips; it sits under the music, about 12 dB below full scale.
	TEST_F(SoundContentTest, TheTypingLoopIsShortQuietAndBlipsSeveralTimesAPass)
	{
		Platform::DecodedSound sound;
		ASSERT_EQ(Platform::DecodeSoundFile((ourData / "SoundEffects/UI/Dialogue.wav").string(), sound), BASS_OK);
		const double seconds = static_cast<double>(sound.samples.size()) / (sound.format.channels * sound.format.frequency);
		EXPECT_GE(seconds, 0.2);
		EXPECT_LE(seconds, 0.4);
		double peak = 0.0;
		for (const std::int16_t sample : sound.samples)
		{
			peak = std::max(peak, Level(sample));
		}
		EXPECT_NEAR(peak, 0.25, 0.03) << "about -12 dBFS";
		// A blip starts where the loudest sample of a 5 ms window rises past half the peak after a
		// window near silence.
		constexpr std::size_t window = 220;
		int blips = 0;
		bool quiet = true;
		for (std::size_t start = 0; start < sound.samples.size(); start += window)
		{
			const auto end = sound.samples.begin() + static_cast<std::ptrdiff_t>(std::min(start + window, sound.samples.size()));
			const auto [quietest, loudest] = std::minmax_element(sound.samples.begin() + static_cast<std::ptrdiff_t>(start), end);
			const double level = std::max(Level(*quietest), Level(*loudest));
			blips += quiet && level > 0.5 * peak ? 1 : 0;
			quiet = level > 0.5 * peak ? false : quiet || level < 0.05 * peak;
		}
		EXPECT_GE(blips, 2);
	}

	// The music loops for the whole game. The game decodes it without MP3's padding, so its last frame
	// runs straight into its first: that step must be no larger than the steps the music itself takes
	// there (all but the largest hundredth, which are the drums' attacks), or every pass ends in a click.
	TEST_F(SoundContentTest, TheMusicLoopsWithoutAClick)
	{
		const Platform::DecodedSound music = Decode("Music/golem_louder.mp3");
		const auto channels = static_cast<std::size_t>(music.format.channels);
		const std::size_t frames = music.samples.size() / channels;
		ASSERT_GT(frames, 44100u);
		double seam = 0.0;
		for (std::size_t channel = 0; channel < channels; ++channel)
		{
			seam = std::max(seam, std::abs(Level(music.samples[channel]) - Level(music.samples[(frames - 1) * channels + channel])));
		}
		// 100 ms either side of the seam.
		const std::size_t near = 4410;
		std::vector<double> steps;
		AddSteps(music, 0, near, steps);
		AddSteps(music, frames - near, frames, steps);
		const auto usual = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
		std::nth_element(steps.begin(), usual, steps.end());
		EXPECT_LE(seam, *usual) << "the loop's seam jumps " << seam << " of full scale; 99 in 100 steps around it at most " << *usual;
	}

	// It plays under everything, so it sits below the effects: its mean level at least 3 dB under the
	// loudest moment of the typical effect (the game turns it down further). And it does not tire:
	// none of its eighths sounds like another, as a short loop repeated would.
	TEST_F(SoundContentTest, TheMusicSitsUnderTheEffectsAndDoesNotRepeatItself)
	{
		std::vector<double> effects;
		for (const std::string& path : mySounds)
		{
			if (!IsMusic(path))
			{
				const Platform::DecodedSound effect = Decode(path);
				effects.push_back(LoudestMomentDecibels(effect.samples, effect.format.frequency));
			}
		}
		ASSERT_FALSE(effects.empty());
		std::nth_element(effects.begin(), effects.begin() + static_cast<std::ptrdiff_t>(effects.size() / 2), effects.end());
		const double typicalEffect = effects[effects.size() / 2];
		const Platform::DecodedSound music = Decode("Music/golem_louder.mp3");
		const double musicLevel = Decibels(Power(music.samples, 0, music.samples.size()));
		EXPECT_LE(musicLevel, typicalEffect - 3.0) << "music at " << musicLevel << " dB, the typical effect's loudest moment at " << typicalEffect << " dB";

		constexpr std::size_t parts = 8;
		const auto channels = static_cast<std::size_t>(music.format.channels);
		const std::size_t partLength = music.samples.size() / channels / parts * channels;
		for (std::size_t first = 0; first < parts; ++first)
		{
			for (std::size_t second = first + 1; second < parts; ++second)
			{
				const auto a = music.samples.begin() + static_cast<std::ptrdiff_t>(first * partLength);
				const auto b = music.samples.begin() + static_cast<std::ptrdiff_t>(second * partLength);
				const double product = std::inner_product(a, a + static_cast<std::ptrdiff_t>(partLength), b, 0.0,
					std::plus<>(), [](std::int16_t x, std::int16_t y) { return static_cast<double>(x) * y; });
				const double similarity = product / (std::sqrt(Power(music.samples, first * partLength, (first + 1) * partLength)
					* Power(music.samples, second * partLength, (second + 1) * partLength)) * 32768.0 * 32768.0 * static_cast<double>(partLength));
				EXPECT_LT(similarity, 0.9) << "eighths " << first << " and " << second << " of the music are nearly the same";
			}
		}
	}
}
