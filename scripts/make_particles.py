#!/usr/bin/env python3
"""Writes the game's own particle files (assets/particles/*.plist) from the
looks below. Run it again after changing a look; the .plist files are
committed so the game needs no Python."""
import os

HEADER = '''<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
'''

BASE = dict(emitterType=0, maxParticles=120, duration=-1.0, particleLifespan=0.8,
            particleLifespanVariance=0.3, angle=90.0, angleVariance=180.0, speed=200.0,
            speedVariance=60.0, sourcePositionx=0.0, sourcePositiony=0.0,
            sourcePositionVariancex=8.0, sourcePositionVariancey=8.0, gravityx=0.0,
            gravityy=-300.0, radialAcceleration=0.0, radialAccelVariance=0.0,
            tangentialAcceleration=0.0, tangentialAccelVariance=0.0, startParticleSize=22.0,
            startParticleSizeVariance=8.0, finishParticleSize=4.0, finishParticleSizeVariance=2.0,
            rotationStart=0.0, rotationStartVariance=180.0, rotationEnd=360.0,
            rotationEndVariance=90.0, startColorRed=1.0, startColorGreen=1.0, startColorBlue=1.0,
            startColorAlpha=1.0, startColorVarianceRed=0.0, startColorVarianceGreen=0.0,
            startColorVarianceBlue=0.0, startColorVarianceAlpha=0.0, finishColorRed=1.0,
            finishColorGreen=1.0, finishColorBlue=1.0, finishColorAlpha=0.0,
            finishColorVarianceRed=0.0, finishColorVarianceGreen=0.0,
            finishColorVarianceBlue=0.0, finishColorVarianceAlpha=0.0, maxRadius=0.0,
            maxRadiusVariance=0.0, minRadius=0.0, minRadiusVariance=0.0, rotatePerSecond=0.0,
            rotatePerSecondVariance=0.0, blendFuncSource=770, blendFuncDestination=1,
            textureFileName='particle_star.png')

def colour(prefix, r, g, b, a=1.0):
    return {prefix + 'Red': r, prefix + 'Green': g, prefix + 'Blue': b, prefix + 'Alpha': a}

# Bursts of praise: coloured stars thrown up and falling back.
LOOKS = {
    'newParticles_1_.plist': dict(**colour('startColor', 1.0, 0.85, 0.2)),
    'newParticles_2_.plist': dict(**colour('startColor', 0.4, 0.8, 1.0), gravityy=-150.0),
    'newParticles_3.plist': dict(**colour('startColor', 1.0, 0.45, 0.7), speed=260.0),
    'newParticles_4.plist': dict(**colour('startColor', 0.6, 1.0, 0.5), angleVariance=60.0),
    'newParticles_1.plist': dict(**colour('startColor', 1.0, 0.9, 0.4), maxParticles=80),
    'newParticles_2.plist': dict(**colour('startColor', 0.5, 0.9, 1.0), maxParticles=80),
    'newParticles_3_.plist': dict(**colour('startColor', 1.0, 0.6, 0.3)),
    'newParticles_4_.plist': dict(**colour('startColor', 0.8, 0.6, 1.0)),
    # A ring of sparkles spinning out from the tool's work.
    'success_2.plist': dict(emitterType=1, maxRadius=10.0, minRadius=160.0, rotatePerSecond=180.0,
                            particleLifespan=0.7, maxParticles=150,
                            **colour('startColor', 1.0, 1.0, 0.6)),
    # The end of a level: a big tick-shaped shower, slow stars and a glow.
    'okicon.plist': dict(maxParticles=200, speed=320.0, particleLifespan=1.2,
                         **colour('startColor', 0.3, 1.0, 0.4)),
    'effect_juqing01_star01.plist': dict(maxParticles=60, speed=60.0, gravityy=0.0,
                                          particleLifespan=2.0, sourcePositionVariancex=300.0,
                                          sourcePositionVariancey=300.0, startParticleSize=30.0,
                                          **colour('startColor', 1.0, 0.95, 0.5)),
    'effect_juqing03_star01.plist': dict(emitterType=1, maxRadius=0.0, minRadius=260.0,
                                          rotatePerSecond=90.0, particleLifespan=1.5,
                                          maxParticles=120, **colour('startColor', 1.0, 0.7, 0.9)),
    # Small local effects of the treatment scenes.
    'jums.plist': dict(maxParticles=50, speed=120.0, particleLifespan=0.5,
                       **colour('startColor', 0.9, 0.9, 1.0)),
    'teeth_particle_2.plist': dict(maxParticles=60, speed=40.0, gravityy=20.0,
                                   particleLifespan=0.6, textureFileName='particle_dot.png',
                                   blendFuncDestination=771, startParticleSize=14.0,
                                   **colour('startColor', 1.0, 1.0, 1.0, 0.9)),
    # The clinic room: the sparkle of a tool's work, the shine of a finished
    # step over the whole room, and the shower's water splashing where it lands.
    'ToolApplyParticle.plist': dict(duration=0.4, maxParticles=70, speed=150.0,
                                    particleLifespan=0.6, gravityy=-120.0,
                                    **colour('startColor', 0.7, 0.95, 1.0)),
    'Common_ShineStar.plist': dict(duration=1.2, maxParticles=90, speed=40.0, gravityy=0.0,
                                   particleLifespan=1.4, sourcePositionVariancex=320.0,
                                   sourcePositionVariancey=420.0, startParticleSize=34.0,
                                   **colour('startColor', 1.0, 0.92, 0.45)),
    'garden_side_shower_garden_cleaning.plist': dict(
        maxParticles=160, angle=90.0, angleVariance=70.0, speed=140.0, speedVariance=40.0,
        gravityy=-600.0, particleLifespan=0.5, particleLifespanVariance=0.1,
        sourcePositionVariancex=18.0, sourcePositionVariancey=6.0,
        textureFileName='particle_dot.png', blendFuncDestination=771, startParticleSize=12.0,
        finishParticleSize=8.0, **colour('startColor', 0.45, 0.75, 1.0, 0.9)),
}

def write(name, look):
    values = dict(BASE)
    values.update(look)
    lines = [HEADER]
    for key, value in values.items():
        lines.append(f'    <key>{key}</key>\n')
        if isinstance(value, str):
            lines.append(f'    <string>{value}</string>\n')
        elif isinstance(value, int):
            lines.append(f'    <integer>{value}</integer>\n')
        else:
            lines.append(f'    <real>{value}</real>\n')
    lines.append('</dict>\n</plist>\n')
    with open(os.path.join(OUT, name), 'w') as f:
        f.write(''.join(lines))

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'particles')
for name, look in LOOKS.items():
    write(name, look)
