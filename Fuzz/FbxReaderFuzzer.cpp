// Feeds arbitrary bytes through the whole FBX path: our reader, the scene it builds, and the
// importer's model and animation loads. Refusals are expected; crashes, hangs and runaway
// allocations are what the fuzzer looks for.
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
	// The importer opens files by path; an in-memory file keeps each run off the disk.
	class MemoryFile
	{
	public:
		MemoryFile(const std::uint8_t* aData, std::size_t aSize) : myDescriptor(memfd_create("fbx", 0))
		{
			std::size_t written = 0;
			while (myDescriptor >= 0 && written < aSize)
			{
				const ssize_t result = write(myDescriptor, aData + written, aSize - written);
				if (result <= 0)
				{
					break;
				}
				written += static_cast<std::size_t>(result);
			}
		}

		~MemoryFile()
		{
			if (myDescriptor >= 0)
			{
				close(myDescriptor);
			}
		}

		std::string GetPath() const { return "/proc/self/fd/" + std::to_string(myDescriptor); }

	private:
		int myDescriptor;
	};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
	static const bool initialised = []
	{
		FBXImporter::InitImporter();
		return true;
	}();
	(void)initialised;

	const MemoryFile file(aData, aSize);
	try
	{
		FBXImporter::FBXModel model;
		FBXImporter::LoadModel(file.GetPath(), model, true, true);
	}
	catch (const std::exception&)
	{
	}
	try
	{
		FBXImporter::FBXAnimation animation;
		FBXImporter::LoadAnimation(file.GetPath(), animation);
	}
	catch (const std::exception&)
	{
	}
	return 0;
}
