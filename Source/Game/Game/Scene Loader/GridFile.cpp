/*
 * Reads a fixed block of cell bytes and puts a wrong stream length into words for the caller.
 */
#include "Game/Game/Scene Loader/GridFile.h"

std::string GridFile::Read(std::istream& aStream, Cells& someCells)
{
	someCells.fill(0);
	aStream.read(reinterpret_cast<char*>(someCells.data()), static_cast<std::streamsize>(ByteCount));
	const std::size_t count = static_cast<std::size_t>(aStream.gcount());
	if (count < ByteCount)
	{
		return "holds " + std::to_string(count) + " bytes, not " + std::to_string(ByteCount);
	}
	// A full read stops short of noticing the end, so a further byte is looked for.
	if (aStream.peek() != std::istream::traits_type::eof())
	{
		return "holds more than " + std::to_string(ByteCount) + " bytes";
	}
	return {};
}
