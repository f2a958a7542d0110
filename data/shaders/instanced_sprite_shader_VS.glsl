#version 450 core

// Places the unit quad (x 0..1, y -1..0, origin at its top left) with each sprite's transform and
// views it through the camera. The UV rectangle arrives as (u min, v max, u max, v min), v counted
// upwards from the texture's bottom row: the quad's top edge takes v max.

#include "Include/CameraBuffer.glsl"

in vec4 POSITION0;
in vec4 TEXCOORD1;
in vec4 TEXCOORD2;
in vec4 TEXCOORD3;
in vec4 TEXCOORD4;
in vec4 TEXCOORD5;
in vec4 TEXCOORD6;
in vec4 TEXCOORD7;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 spriteColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec2 quadPosition;
layout(location = 3) flat out vec4 shaderRect;

void main()
{
	// The instance rows are the rows of the sprite's matrix, applied to the row vector on the left.
	const mat4 world = transpose(mat4(TEXCOORD1, TEXCOORD2, TEXCOORD3, TEXCOORD4));
	gl_Position = POSITION0 * world * view * projection;

	const vec2 corner = vec2(POSITION0.x, -POSITION0.y);
	const vec4 uvRect = TEXCOORD7;
	const float upwardV = mix(uvRect.y, uvRect.w, corner.y);
	textureCoordinate = vec2(mix(uvRect.x, uvRect.z, corner.x), 1.0 - upwardV);
	quadPosition = corner;
	shaderRect = TEXCOORD6;
	spriteColor = TEXCOORD5;
}
