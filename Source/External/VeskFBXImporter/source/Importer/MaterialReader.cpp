/*
 * Reads a material's name and one texture per channel. ReadMaterial walks the channels by index
 * and looks up each one's FBX property in a table, and ReadTexture turns that property into file
 * names. A channel without a usable file texture comes out as an empty record, so every channel
 * keeps its place.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

namespace FBXImporter
{
	namespace
	{
		// The order must follow FBXTextureChannel, since the channel number is the index here. The
		// assert below catches a wrong count but not two swapped entries.
		constexpr const char* ChannelProperties[] = { FbxSurfaceMaterial::sEmissive, FbxSurfaceMaterial::sAmbient, FbxSurfaceMaterial::sDiffuse,
			FbxSurfaceMaterial::sSpecular, FbxSurfaceMaterial::sShininess, FbxSurfaceMaterial::sBump, FbxSurfaceMaterial::sNormalMap,
			FbxSurfaceMaterial::sTransparentColor, FbxSurfaceMaterial::sReflection, FbxSurfaceMaterial::sDisplacementColor,
			FbxSurfaceMaterial::sVectorDisplacementColor };
		static_assert(std::size(ChannelProperties) == static_cast<std::size_t>(FBXTextureChannel::Count));
	}

	void ReadMaterial(FbxSurfaceMaterial* aMaterial, FBXMaterial& anOut)
	{
		anOut.name = aMaterial->GetName();
		for (std::size_t channel = 0; channel < anOut.textures.size(); ++channel)
		{
			anOut.textures[channel] = ReadTexture(aMaterial, ChannelProperties[channel]);
		}
	}

	FBXTexture ReadTexture(FbxSurfaceMaterial* aMaterial, const char* aPropertyName)
	{
		const FbxProperty property = aMaterial->FindProperty(aPropertyName);
		// A property fed by a layered texture counts as having none; otherwise only the first
		// connected texture is read.
		if (!property.IsValid() || property.GetSrcObjectCount(FbxCriteria::ObjectType(FbxLayeredTexture::ClassId)) > 0 ||
			property.GetSrcObjectCount(FbxCriteria::ObjectType(FbxTexture::ClassId)) == 0)
		{
			return {};
		}
		const FbxObject* texture = property.GetSrcObject(FbxCriteria::ObjectType(FbxTexture::ClassId), 0);
		if (!texture->GetClassId().Is(FbxTexture::ClassId) || !texture->GetClassId().Is(FbxFileTexture::ClassId))
		{
			return {};
		}
		const auto* file = static_cast<const FbxFileTexture*>(texture);
		FBXTexture result;
		result.fileName = file->GetFileName();
		result.relativeFileName = file->GetRelativeFileName();
		// "..\Textures\wood.png" gives "wood.png"; a path without a backslash is kept whole.
		const std::size_t backslash = result.relativeFileName.rfind('\\');
		result.name = backslash == std::string::npos ? result.relativeFileName : result.relativeFileName.substr(backslash + 1);
		return result;
	}
}
