/*
 * Holds the one set of SDK objects that all loads share, plus small helpers for converting and
 * failing. A non-null manager is the mark of being initialised: InitImporter returns early on it,
 * and DestroyImporter clears it so that a later InitImporter builds everything again.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <stdexcept>

namespace FBXImporter
{
	ImporterInternals& GetInternals()
	{
		static ImporterInternals internals;
		return internals;
	}

	void InitImporter()
	{
		ImporterInternals& internals = GetInternals();
		if (internals.manager != nullptr)
		{
			return;
		}
		internals.manager = FbxManager::Create();
		internals.ioSettings = FbxIOSettings::Create(internals.manager, "VESK");
		internals.ioSettings->SetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|Texture", false);
		internals.ioSettings->SetBoolProp("Import|AdvOptGrp|FileFormat|Fbx|ExtractEmbeddedData", false);
		internals.geometryConverter = std::make_unique<FbxGeometryConverter>(internals.manager);
		internals.axisSystem = FbxAxisSystem(FbxAxisSystem::eDirectX);
	}

	void DestroyImporter()
	{
		ImporterInternals& internals = GetInternals();
		if (internals.manager == nullptr)
		{
			return;
		}
		internals.manager->Destroy();
		internals.geometryConverter.reset();
		internals.manager = nullptr;
		internals.ioSettings = nullptr;
	}

	Vesk::Matrix4x4 ConvertMatrix(FbxAMatrix aMatrix)
	{
		Vesk::Matrix4x4 result;
		// The target counts rows and columns from 1 and the SDK from 0, so result(4, 1) takes
		// GetRow(3)[0].
		for (int row = 1; row <= 4; ++row)
		{
			const FbxVector4 values = aMatrix.GetRow(row - 1);
			for (int column = 1; column <= 4; ++column)
			{
				result(row, column) = static_cast<float>(values[column - 1]);
			}
		}
		return result;
	}

	std::string GetShortName(const std::string& aName)
	{
		// Cuts after the last colon: "rig:left:Hand" gives "Hand".
		const std::size_t colon = aName.rfind(':');
		return colon == std::string::npos ? aName : aName.substr(colon + 1);
	}

	void Throw(const std::string& aMessage)
	{
		// Called inside a catch block, this keeps the exception being handled attached as the
		// cause.
		std::throw_with_nested(std::runtime_error(aMessage));
	}
}
