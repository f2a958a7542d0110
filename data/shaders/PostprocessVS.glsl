#version 450 core

// One triangle that covers the whole target, made from the vertex index alone. The texture
// coordinate runs from (0, 0) at the target's top-left corner to (1, 1) at its bottom right.

out gl_PerVertex
{
	vec4 gl_Position;
};

layout(location = 0) out vec2 textureCoordinate;

void main()
{
	const vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
	textureCoordinate = corner;
	gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
}
