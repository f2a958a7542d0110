#pragma once

#include "Engine/brin/models/PlacedModel.h"
#include "Engine/brin/models/Skeleton.h"

#include <array>
#include <cstdint>

namespace Vesk
{
	class AnimationPlayer;
	class ModelShader;

	// A placed skinned model with its skinning matrices; a value that the render buffer copies every frame.
	class AnimatedModelInstance : public PlacedModel
	{
	public:
		// Poses the instance's skeleton with the player's local pose.
		void UpdateAnimation(const AnimationPlayer& aPlayer);
		const JointMatrices& GetBoneMatrices() const { return myBoneMatrices; }

		void Render(ModelShader& aShader) const;

		// What the model pass hands to the pixel shader unchanged, in this order.
		struct ShaderParams
		{
			float floatValue = 0.0f;
			int32_t intValue = 0;

			bool operator==(const ShaderParams&) const = default;
		};
		ShaderParams shaderParams;

	private:
		JointMatrices myBoneMatrices{};
	};
}
