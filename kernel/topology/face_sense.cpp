// The face's material sense, from its stored sense code.

#include "kernel/topology/face.h"

int TPX_face::sense() const
{
    int answer = 0;
    if (get_sense() == 2)
        answer = 1;
    else if (get_sense() == 3)
        answer = -1;
    return flip_face_sense() ? -answer : answer;
}
