/*
 * Recognises an image container by comparing the start of the data with a table of known
 * signatures.
 */
#include "Platform/Image/ImageSignature.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Platform
{
	namespace
	{
		struct Signature
		{
			std::string_view bytes;
			ImageContainer container;
		};

		using namespace std::string_view_literals;

		// No signature is the beginning of another, so the order of the entries does not matter.
		constexpr std::array ourSignatures = {
			Signature{ "\x89PNG\r\n\x1A\n"sv, ImageContainer::Png },
			Signature{ "\xFF\xD8\xFF"sv, ImageContainer::Jpeg },
			Signature{ "BM"sv, ImageContainer::Bmp },
			Signature{ "GIF87a"sv, ImageContainer::Gif },
			Signature{ "GIF89a"sv, ImageContainer::Gif },
		};
	}

	ImageContainer DetectImageContainer(std::span<const std::uint8_t> aData)
	{
		const auto found = std::find_if(ourSignatures.begin(), ourSignatures.end(), [aData](const Signature& aSignature) {
			// The length test must come first, because std::equal would read past the end of a
			// shorter file.
			return aData.size() >= aSignature.bytes.size() &&
				std::equal(aSignature.bytes.begin(), aSignature.bytes.end(), aData.begin(),
					[](char anExpected, std::uint8_t anActual) { return static_cast<std::uint8_t>(anExpected) == anActual; });
		});
		return found != ourSignatures.end() ? found->container : ImageContainer::Unknown;
	}
}
