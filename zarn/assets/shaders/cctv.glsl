// A cheap camera: each colour jitters by row and column, and now and then jumps as a block.

vec2 blockShift(vec2 uv, float firstSeed, float secondSeed) {
    vec2 shift = vec2(0.0);
    if (hash(firstSeed) > 0.5) shift += 0.2 * (0.5 - hash(secondSeed));
    if (hash(secondSeed) > 0.6 && uv.y > 0.5) shift.x *= hash(secondSeed * firstSeed);
    return shift;
}

vec4 shifted(vec2 uv, float blockSeed, float jitterSeed, float rowJitter) {
    vec2 shift = vec2(0.0);
    if (hash(time) > 1.0 - displacement) {
        shift = blockShift(uv, blockSeed * time, blockSeed + time);
    }
    shift.x += rowJitter * strength * (0.5 - hash(jitterSeed * time * uv.y));
    shift.y += 0.001 * (0.5 - hash(jitterSeed * time * uv.x));
    return picture(uv + shift);
}

vec4 kernel(vec2 uv) {
    return vec4(shifted(uv, 2.0, 37.0, 0.005).r,
                shifted(uv, 3.0, 41.0, 0.007).g,
                shifted(uv, 5.0, 53.0, 0.0011).b,
                1.0);
}
