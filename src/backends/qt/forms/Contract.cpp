// This backend checked against what every forms backend provides (forms/Contract.h).
#include "Form.h"
#include "FormBuilder.h"
#include "forms/Contract.h"

GEOMOVIES_FORMS_BACKEND_KEEPS_THE_CONTRACT;
