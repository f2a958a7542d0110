#version 450 core

// A skinned mesh, posed, as the directional light sees it, for its depth map.

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

layout(std140, row_major, binding = 5) uniform BoneBuffer
{
	layout(offset = 0) mat4 bones[64];
};

layout(std140, row_major, binding = 6) uniform ShadowLightBuffer
{
	layout(offset = 0) mat4 lightWorld;
	layout(offset = 64) mat4 lightProjection;
	layout(offset = 128) vec3 lightDirection;
	layout(offset = 144) vec4 lightColor;
	layout(offset = 160) float unitsPerTexel;
};

in vec4 POSITION0;
in vec4 BONES0;
in vec4 WEIGHTS0;

out gl_PerVertex
{
	vec4 gl_Position;
};

// The weighted sum of the vertex's joint matrices; a vertex bound to no joint stays in place.
mat4 SkinMatrix()
{
	const float total = dot(WEIGHTS0, vec4(1.0));
	if (total <= 0.0)
	{
		return mat4(1.0);
	}
	return bones[int(BONES0.x)] * WEIGHTS0.x + bones[int(BONES0.y)] * WEIGHTS0.y + bones[int(BONES0.z)] * WEIGHTS0.z +
		bones[int(BONES0.w)] * WEIGHTS0.w;
}

void main()
{
	gl_Position = POSITION0 * SkinMatrix() * objectToWorld * inverse(lightWorld) * lightProjection;
}
