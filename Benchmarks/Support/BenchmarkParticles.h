#pragma once

#include "CommonUtilities/Math/Vector3.h"

#include <filesystem>

// Four emitters whose 1,250 particles each live through any run: 5,000 live particles, turning,
// falling and fading, from two emitters in World and two in Local space.

// Writes their documents, "World" and "Local", under "Json/Particle Systems/" of a data folder.
void WriteBenchmarkParticleDocuments(const std::filesystem::path& aDataFolder);

// The emitters' objects, 400 apart in a row along x centred on aCenter, loaded from those documents;
// they outlive scene changes.
void CreateBenchmarkEmitters(const CommonUtilities::Vector3f& aCenter);
