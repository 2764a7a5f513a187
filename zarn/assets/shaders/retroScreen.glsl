// A bulging tube with scan lines and fringed colours.

vec2 curve(vec2 uv) {
    vec2 centred = 2.0 * (uv - 0.5);
    centred.x *= 1.1 + centred.y * centred.y / (4.0 * 4.0);
    centred.y *= 1.1 + centred.x * centred.x / (3.5 * 3.5);
    return centred / 1.2 / 2.0 + 0.5;
}

vec4 kernel(vec2 uv) {
    vec2 curved = curve(uv);
    vec2 fringe = vec2(texelSize.x, 0.0);
    vec3 colour = vec3(picture(curved).r, picture(curved + fringe).g, picture(curved - fringe).b);

    float wave = sin(curved.y * totalScanLine * 2.0 * 3.14);
    float scanLine = pow((0.5 * wave + 0.5) * 0.9 + 0.1, 0.1);
    return vec4(colour * scanLine, 1.0);
}
