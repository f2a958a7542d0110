#version 450 core

// A static mesh placed by its object matrix and seen through the camera; it takes no shadow.

layout(std140, row_major, binding = 1) uniform CameraBuffer
{
	layout(offset = 0) mat4 view;
	layout(offset = 64) mat4 projection;
	layout(offset = 128) vec3 cameraPosition;
};

layout(std140, row_major, binding = 4) uniform ObjectBuffer
{
	layout(offset = 0) mat4 objectToWorld;
	layout(offset = 64) vec4 meshColor;
};

in vec4 POSITION0;
in vec4 COLOR0;
in vec2 TEXCOORD0;
in vec3 NORMAL0;

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec4 vertexColor;
layout(location = 1) out vec2 textureCoordinate;
layout(location = 2) out vec3 worldNormal;
layout(location = 3) out vec3 worldPosition;
layout(location = 4) out vec4 shadowCoordinate;

void main()
{
	const mat4 model = objectToWorld;
	const vec4 world = POSITION0 * model;
	gl_Position = world * view * projection;
	vertexColor = COLOR0;
	textureCoordinate = TEXCOORD0;
	worldNormal = normalize(NORMAL0 * mat3(model));
	worldPosition = world.xyz;
	shadowCoordinate = vec4(0.0);
}
