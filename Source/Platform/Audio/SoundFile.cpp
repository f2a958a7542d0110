/*
 * Decodes a sound file into interleaved 16-bit samples held in memory. libsndfile delivers the
 * frames as floats in chunks, and each value is scaled, rounded and appended. Problems come back
 * as BASS error codes, and the caller's sound is replaced only after a complete success.
 */
#include "Platform/Audio/SoundFile.h"

#include "Platform/Audio/Bass.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace Platform
{
	namespace
	{
		constexpr sf_count_t ourChunkFrames = 16384;
		// libsndfile reads every format as floats of full scale 1.0 for 32768 steps of 16 bits, so
		// 16-bit files come back exactly.
		constexpr float ourFullScale = 32768.0f;

		struct FileCloser
		{
			void operator()(SNDFILE* aFile) const { sf_close(aFile); }
		};

		using SoundFileHandle = std::unique_ptr<SNDFILE, FileCloser>;

		std::int16_t ToSample(float aValue)
		{
			// Full scale 1.0 becomes 32768, one above the largest sample, so it is clamped to
			// 32767; 0.5 becomes 16384.
			return static_cast<std::int16_t>(std::clamp(std::lrint(aValue * ourFullScale), -32768L, 32767L));
		}

		// MP3 frame counts are estimates, so the file is read until the decoder has nothing left.
		void ReadAllFrames(SNDFILE* aFile, const SF_INFO& anInfo, std::vector<std::int16_t>& aSamples)
		{
			// The count only sizes the reservation; the loop below decides the length.
			if (anInfo.frames > 0)
			{
				aSamples.reserve(static_cast<std::size_t>(anInfo.frames * anInfo.channels));
			}
			std::vector<float> chunk(static_cast<std::size_t>(ourChunkFrames * anInfo.channels));
			sf_count_t read = 0;
			while ((read = sf_readf_float(aFile, chunk.data(), ourChunkFrames)) > 0)
			{
				// The last chunk is usually partly filled, so only the frames just read are
				// converted.
				const auto end = chunk.begin() + static_cast<std::ptrdiff_t>(read * anInfo.channels);
				std::transform(chunk.begin(), end, std::back_inserter(aSamples), ToSample);
			}
		}
	}

	int DecodeSoundFile(const std::string& aPath, DecodedSound& aSound)
	{
		// With an error code the check returns false instead of throwing.
		std::error_code ignored;
		if (!std::filesystem::is_regular_file(aPath, ignored))
		{
			return BASS_ERROR_FILEOPEN;
		}
		SF_INFO info{};
		SoundFileHandle file(sf_open(aPath.c_str(), SFM_READ, &info));
		if (file == nullptr)
		{
			// With no file open, a null handle asks for the error of the failed open.
			return sf_error(nullptr) == SF_ERR_SYSTEM ? BASS_ERROR_FILEOPEN : BASS_ERROR_FILEFORM;
		}
		if (info.channels > 2)
		{
			return BASS_ERROR_FORMAT;
		}
		DecodedSound sound;
		sound.format = { info.samplerate, info.channels };
		try
		{
			ReadAllFrames(file.get(), info, sound.samples);
		}
		catch (const std::bad_alloc&)
		{
			return BASS_ERROR_MEM;
		}
		if (sound.samples.empty())
		{
			return BASS_ERROR_FILEFORM;
		}
		aSound = std::move(sound);
		return BASS_OK;
	}
}
