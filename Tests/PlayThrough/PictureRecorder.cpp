/*
 * Takes a picture from its source at the first meeting and at every myEvery-th after it, and
 * writes it as a PNG. One counter moves at each meeting and picks the turns; the other moves only
 * after a successful write and names the files, which keeps the numbers free of gaps.
 */
#include "PictureRecorder.h"

#include "Engine/brin/graphics/DX11.h"
#include "ReferencePicture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{
	constexpr int ourDefaultEvery = 10;

	std::string NumberedName(const int& aNumber)
	{
		char name[32];
		std::snprintf(name, sizeof(name), "%06d.png", aNumber);
		return name;
	}
}

PictureRecorder::PictureRecorder(std::filesystem::path aFolder, const int anEvery, PictureSource aSource)
	: myFolder(std::move(aFolder)), myEvery(anEvery), mySource(std::move(aSource))
{
	if (myEvery < 1)
	{
		throw std::invalid_argument("a picture every " + std::to_string(myEvery) + " frames: the spacing must be at least 1");
	}
	if (!mySource)
	{
		mySource = [] { return Platform::ReadBackBuffer(Vesk::DX11::SwapChain); };
	}
	std::filesystem::create_directories(myFolder);
}

std::optional<PictureRecorder> PictureRecorder::FromEnvironment()
{
	const char* folder = std::getenv("TARNWICK_PLAY_PICTURES");
	if (folder == nullptr || *folder == '\0')
	{
		return std::nullopt;
	}
	const char* every = std::getenv("TARNWICK_PLAY_PICTURE_EVERY");
	// Any text other than an empty one goes through std::stoi, and the constructor refuses a
	// result below 1.
	return PictureRecorder(folder, every != nullptr && *every != '\0' ? std::stoi(every) : ourDefaultEvery);
}

void PictureRecorder::AtBarrier()
{
	// With a spacing of 4 the meetings 0, 4 and 8 get through.
	if (myMeetings++ % myEvery != 0)
	{
		return;
	}
	const Platform::Pixels picture = mySource();
	if (picture.rgba.empty())
	{
		// The turn is used up but no number is.
		return;
	}
	const std::filesystem::path path = myFolder / NumberedName(myWritten);
	bool written = false;
	// A false result and a filesystem_error both end in the one exception below, which names the
	// file.
	try
	{
		written = WritePng(path, picture);
	}
	catch (const std::filesystem::filesystem_error&)
	{
	}
	if (!written)
	{
		throw std::runtime_error("cannot write the picture " + path.string());
	}
	++myWritten;
}

const std::filesystem::path& PictureRecorder::GetFolder() const
{
	return myFolder;
}

int PictureRecorder::GetWrittenCount() const
{
	return myWritten;
}
