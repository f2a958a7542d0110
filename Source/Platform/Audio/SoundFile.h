#pragma once

#include "Platform/Audio/PcmFormat.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{
	struct DecodedSound
	{
		PcmFormat format;
		std::vector<std::int16_t> samples;
	};

	// Decodes a whole sound file (WAV, MP3 and the other formats libsndfile reads) into 16-bit
	// samples. Returns BASS_OK, BASS_ERROR_FILEOPEN when the file cannot be opened,
	// BASS_ERROR_FILEFORM when it holds no sound that can be decoded, BASS_ERROR_FORMAT for more than
	// two channels or BASS_ERROR_MEM.
	int DecodeSoundFile(const std::string& aPath, DecodedSound& aSound);
}
