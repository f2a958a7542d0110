// libFuzzer entry for the walk grid reader: input of any length gives exact cells with a size report
// or none, never a read outside the input or the cells.
// Built and run by Tools/fuzz.sh.

#include "Game/Game/Scene Loader/GridFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
	std::istringstream stream(std::string(reinterpret_cast<const char*>(aData), aSize));
	GridFile::Cells cells;
	cells.fill(0xFF);
	const std::string problem = GridFile::Read(stream, cells);
	const std::size_t read = aSize < GridFile::ByteCount ? aSize : GridFile::ByteCount;
	const bool exact = aSize == GridFile::ByteCount;
	if (problem.empty() != exact || (read > 0 && std::memcmp(cells.data(), aData, read) != 0))
	{
		std::abort();
	}
	for (std::size_t index = read; index < GridFile::ByteCount; ++index)
	{
		if (cells[index] != 0)
		{
			std::abort();
		}
	}
	return 0;
}
