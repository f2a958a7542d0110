/*
 * Plain records that carry imported models and animation clips out of the FBX code. A model
 * combines a skeleton, meshes, materials and groups of detail levels; a clip is a list of frames
 * whose matrices are looked up by name. Nearly all members have defaults and own their data by
 * value, so the records can be copied without the FBX scene they came from.
 */
#pragma once

#include "Engine/brin/math/Matrix4x4.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace FBXImporter
{
	struct FBXVertex
	{
		std::array<float, 4> position{};
		std::array<std::array<float, 4>, 4> colors{};
		std::array<std::array<float, 2>, 4> uvs{};
		std::array<float, 3> normal{};
		std::array<float, 3> tangent{};
		std::array<float, 3> binormal{};
		std::array<std::uint32_t, 4> boneIndices{};
		std::array<float, 4> boneWeights{};

		// Compares every member exactly, with no tolerance: vertices that differ in one bone
		// weight are different, and one that holds a NaN does not even equal itself.
		bool operator==(const FBXVertex& aVertex) const = default;
	};

	struct BoxSphereBounds
	{
		std::array<float, 3> halfExtents{};
		std::array<float, 3> center{};
		// FromMinMax sets this to the largest half extent.
		float radius = 0.0f;

		// The bounds covering both.
		BoxSphereBounds operator+(const BoxSphereBounds& aBounds) const;
		static BoxSphereBounds FromMinMax(const std::array<float, 3>& aMin, const std::array<float, 3>& aMax);
	};

	struct Box
	{
		std::array<float, 3> min{};
		std::array<float, 3> max{};
		// Tells a box that was filled in from a default one, whose corners are both at the origin;
		// FromCenterAndExtents sets it.
		bool valid = false;

		static Box FromCenterAndExtents(const std::array<float, 3>& aCenter, const std::array<float, 3>& aHalfExtents);
	};

	struct FBXMesh
	{
		std::vector<FBXVertex> vertices;
		std::vector<std::uint32_t> indices;
		std::uint32_t materialIndex = 0;
		std::string name;
		BoxSphereBounds bounds;
		Box box;
	};

	struct FBXLodLevel
	{
		std::uint32_t levelIndex = 0;
		float threshold = 0.0f;
		std::vector<FBXMesh> meshes;
	};

	using FBXLodGroup = std::vector<FBXLodLevel>;

	enum class FBXTextureChannel
	{
		Emissive,
		Ambient,
		Diffuse,
		Specular,
		Shininess,
		Bump,
		NormalMap,
		TransparentColor,
		Reflection,
		Displacement,
		VectorDisplacement,
		// Sizes FBXMaterial::textures, so it must stay last and is not a channel to pass to
		// GetTexture, where it would index one past the end.
		Count
	};

	struct FBXTexture
	{
		std::string name;
		std::string fileName;
		std::string relativeFileName;
	};

	struct FBXMaterial
	{
		std::string name;
		std::array<FBXTexture, static_cast<std::size_t>(FBXTextureChannel::Count)> textures;

		const FBXTexture& GetTexture(FBXTextureChannel aChannel) const { return textures[static_cast<std::size_t>(aChannel)]; }
	};

	struct FBXBone
	{
		// Column-vector form: maps the bound mesh into the bone's space.
		Vesk::Matrix4x4 bindPoseInverse;
		// An index, with -1 for no parent, the value LoadAnimation passes in for the root node.
		std::int32_t parent = -1;
		std::string name;
		std::string shortName;
		std::vector<std::uint32_t> children;
		// Set by the first skin cluster that binds the bone; later clusters keep its matrix.
		bool hasBindPose = false;
	};

	struct FBXSocket
	{
		Vesk::Matrix4x4 transform;
		std::int32_t parent = -1;
		std::string name;
	};

	struct FBXSkeleton
	{
		std::string name;
		std::vector<FBXBone> bones;
		std::unordered_map<std::string, FBXSocket> sockets;
		std::unordered_map<std::string, std::uint64_t> boneIndex;
	};

	struct FBXModel
	{
		FBXSkeleton skeleton;
		std::vector<FBXMesh> meshes;
		std::vector<FBXMaterial> materials;
		std::vector<FBXLodGroup> lodGroups;
		std::string name;
		BoxSphereBounds bounds;
		Box box;
	};

	// One sampled moment of a clip. Bone matrices are keyed by the bone's short name, sockets and
	// events by their own names. A bone or socket without a node in the scene still has an entry,
	// whereas an event appears only in the frames where it fires.
	struct FBXAnimationFrame
	{
		std::unordered_map<std::string, Vesk::Matrix4x4> globalTransforms;
		std::unordered_map<std::string, Vesk::Matrix4x4> localTransforms;
		std::unordered_map<std::string, bool> events;
		std::unordered_map<std::string, Vesk::Matrix4x4> socketTransforms;
	};

	struct FBXAnimation
	{
		std::vector<FBXAnimationFrame> frames;
		std::vector<std::string> eventNames;
		// Equal to frames.size() after LoadAnimation, with the first and last frames of the span
		// both counted.
		std::uint32_t frameCount = 0;
		// In seconds, from the start to the stop of the file's time span.
		double duration = 0.0;
		float framesPerSecond = 0.0f;
		std::string name;
	};
}
