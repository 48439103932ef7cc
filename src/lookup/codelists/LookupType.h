#pragma once

// Identifies a code list of the business system. What each number stands for is the host's to say, by the TnvCodeList
// that it registers; forms exchange the numbers, so they must not change.

#include <QString>

namespace korvale {

// clang-format off
enum class TnvLookupType {
    ltEmpty,
    ltCodeList001, ltCodeList002, ltCodeList003, ltCodeList004, ltCodeList005, ltCodeList006, ltCodeList007,
    ltCodeList008, ltCodeList009, ltCodeList010, ltCodeList011, ltCodeList012, ltCodeList013, ltCodeList014,
    ltCodeList015, ltCodeList016, ltCodeList017, ltCodeList018, ltCodeList019, ltCodeList020, ltCodeList021,
    ltCodeList022, ltCodeList023, ltCodeList024, ltCodeList025, ltCodeList026, ltCodeList027, ltCodeList028,
    ltCodeList029, ltCodeList030, ltCodeList031, ltCodeList032, ltCodeList033, ltCodeList034, ltCodeList035,
    ltCodeList036, ltCodeList037, ltCodeList038, ltCodeList039, ltCodeList040, ltCodeList041, ltCodeList042,
    ltCodeList043, ltCodeList044, ltCodeList045, ltCodeList046, ltCodeList047, ltCodeList048, ltCodeList049,
    ltCodeList050, ltCodeList051, ltCodeList052, ltCodeList053, ltCodeList054, ltCodeList055, ltCodeList056,
    ltCodeList057, ltCodeList058, ltCodeList059, ltCodeList060, ltCodeList061, ltCodeList062, ltCodeList063,
    ltCodeList064, ltCodeList065, ltCodeList066, ltCodeList067, ltCodeList068, ltCodeList069, ltCodeList070,
    ltCodeList071, ltCodeList072, ltCodeList073, ltCodeList074, ltCodeList075, ltCodeList076, ltCodeList077,
    ltCodeList078, ltCodeList079, ltCodeList080, ltCodeList081, ltCodeList082, ltCodeList083, ltCodeList084,
    ltCodeList085, ltCodeList086, ltCodeList087, ltCodeList088, ltCodeList089, ltCodeList090, ltCodeList091,
    ltCodeList092, ltCodeList093, ltCodeList094, ltCodeList095, ltCodeList096, ltCodeList097, ltCodeList098,
    ltCodeList099, ltCodeList100, ltCodeList101, ltCodeList102, ltCodeList103, ltCodeList104, ltCodeList105,
    ltCodeList106, ltCodeList107, ltCodeList108, ltCodeList109, ltCodeList110, ltCodeList111, ltCodeList112,
    ltCodeList113, ltCodeList114, ltCodeList115, ltCodeList116, ltCodeList117, ltCodeList118, ltCodeList119,
    ltCodeList120, ltCodeList121, ltCodeList122, ltCodeList123, ltCodeList124, ltCodeList125, ltCodeList126,
    ltCodeList127, ltCodeList128, ltCodeList129, ltCodeList130, ltCodeList131, ltCodeList132, ltCodeList133,
    ltCodeList134, ltCodeList135, ltCodeList136, ltCodeList137, ltCodeList138, ltCodeList139, ltCodeList140,
    ltCodeList141, ltCodeList142, ltCodeList143, ltCodeList144, ltCodeList145, ltCodeList146, ltCodeList147,
    ltCodeList148, ltCodeList149, ltCodeList150, ltCodeList151, ltCodeList152, ltCodeList153, ltCodeList154,
    ltCodeList155, ltCodeList156, ltCodeList157, ltCodeList158, ltCodeList159, ltCodeList160, ltCodeList161,
    ltCodeList162, ltCodeList163, ltCodeList164, ltCodeList165, ltCodeList166, ltCodeList167, ltCodeList168,
    ltCodeList169, ltCodeList170, ltCodeList171, ltCodeList172, ltCodeList173, ltCodeList174, ltCodeList175,
    ltCodeList176, ltCodeList177, ltCodeList178, ltCodeList179, ltCodeList180, ltCodeList181, ltCodeList182,
    ltCodeList183, ltCodeList184, ltCodeList185, ltCodeList186, ltCodeList187, ltCodeList188, ltCodeList189,
    ltCodeList190, ltCodeList191, ltCodeList192, ltCodeList193, ltCodeList194, ltCodeList195, ltCodeList196,
    ltCodeList197, ltCodeList198, ltCodeList199, ltCodeList200, ltCodeList201, ltCodeList202, ltCodeList203,
    ltCodeList204, ltCodeList205, ltCodeList206, ltCodeList207, ltCodeList208, ltCodeList209, ltCodeList210,
    ltCodeList211, ltCodeList212, ltCodeList213, ltCodeList214, ltCodeList215, ltCodeList216, ltCodeList217,
    ltCodeList218, ltCodeList219, ltCodeList220, ltCodeList221, ltCodeList222, ltCodeList223, ltCodeList224,
    ltCodeList225, ltCodeList226, ltCodeList227, ltCodeList228, ltCodeList229, ltCodeList230, ltCodeList231,
    ltCodeList232, ltCodeList233, ltCodeList234, ltCodeList235, ltCodeList236, ltCodeList237, ltCodeList238,
    ltCodeList239, ltCodeList240, ltCodeList241, ltCodeList242, ltCodeList243, ltCodeList244, ltCodeList245,
    ltCodeList246, ltCodeList247, ltCodeList248, ltCodeList249, ltCodeList250, ltCodeList251, ltCodeList252,
    ltCodeList253, ltCodeList254, ltCodeList255, ltCodeList256, ltCodeList257, ltCodeList258, ltCodeList259,
    ltCodeList260, ltCodeList261, ltCodeList262, ltCodeList263, ltCodeList264, ltCodeList265, ltCodeList266,
    ltCodeList267, ltCodeList268, ltCodeList269, ltCodeList270, ltCodeList271, ltCodeList272, ltCodeList273,
    ltCodeList274, ltCodeList275, ltCodeList276, ltCodeList277, ltCodeList278, ltCodeList279, ltCodeList280,
    ltCodeList281, ltCodeList282, ltCodeList283, ltCodeList284, ltCodeList285, ltCodeList286, ltCodeList287,
    ltCodeList288, ltCodeList289, ltCodeList290, ltCodeList291, ltCodeList292, ltCodeList293, ltCodeList294,
    ltCodeList295, ltCodeList296, ltCodeList297, ltCodeList298, ltCodeList299, ltCodeList300, ltCodeList301,
    ltCodeList302, ltCodeList303, ltCodeList304, ltCodeList305, ltCodeList306, ltCodeList307, ltCodeList308,
    ltCodeList309, ltCodeList310, ltCodeList311, ltCodeList312, ltCodeList313, ltCodeList314, ltCodeList315,
    ltCodeList316, ltCodeList317, ltCodeList318, ltCodeList319, ltCodeList320, ltCodeList321, ltCodeList322,
    ltCodeList323, ltCodeList324, ltCodeList325, ltCodeList326, ltCodeList327, ltCodeList328, ltCodeList329,
    ltCodeList330, ltCodeList331, ltCodeList332, ltCodeList333, ltCodeList334, ltCodeList335, ltCodeList336,
    ltCodeList337, ltCodeList338, ltCodeList339, ltCodeList340, ltCodeList341, ltCodeList342, ltCodeList343,
    ltCodeList344, ltCodeList345, ltCodeList346, ltCodeList347, ltCodeList348, ltCodeList349, ltCodeList350,
    ltCodeList351, ltCodeList352, ltCodeList353, ltCodeList354, ltCodeList355, ltCodeList356, ltCodeList357,
    ltCodeList358, ltCodeList359, ltCodeList360, ltCodeList361, ltCodeList362, ltCodeList363, ltCodeList364,
    ltCodeList365, ltCodeList366, ltCodeList367, ltCodeList368, ltCodeList369, ltCodeList370, ltCodeList371,
    ltCodeList372, ltCodeList373, ltCodeList374, ltCodeList375, ltCodeList376, ltCodeList377, ltCodeList378,
    ltCodeList379, ltCodeList380, ltCodeList381, ltCodeList382, ltCodeList383, ltCodeList384, ltCodeList385,
    ltCodeList386, ltCodeList387, ltCodeList388, ltCodeList389, ltCodeList390, ltCodeList391, ltCodeList392,
    ltCodeList393, ltCodeList394, ltCodeList395, ltCodeList396, ltCodeList397, ltCodeList398, ltCodeList399,
    ltCodeList400, ltCodeList401, ltCodeList402, ltCodeList403, ltCodeList404, ltCodeList405, ltCodeList406,
    ltCodeList407, ltCodeList408, ltCodeList409, ltCodeList410, ltCodeList411, ltCodeList412, ltCodeList413,
    ltCodeList414, ltCodeList415, ltCodeList416, ltCodeList417, ltCodeList418, ltCodeList419, ltCodeList420,
    ltCodeList421, ltCodeList422, ltCodeList423, ltCodeList424, ltCodeList425, ltCodeList426, ltCodeList427,
    ltCodeList428, ltCodeList429, ltCodeList430, ltCodeList431, ltCodeList432, ltCodeList433, ltCodeList434,
    ltCodeList435, ltCodeList436, ltCodeList437, ltCodeList438, ltCodeList439, ltCodeList440, ltCodeList441,
    ltCodeList442, ltCodeList443, ltCodeList444, ltCodeList445, ltCodeList446, ltCodeList447, ltCodeList448,
    ltCodeList449, ltCodeList450, ltCodeList451, ltCodeList452, ltCodeList453, ltCodeList454, ltCodeList455,
    ltCodeList456, ltCodeList457, ltCodeList458, ltCodeList459, ltCodeList460, ltCodeList461, ltCodeList462,
    ltCodeList463, ltCodeList464, ltCodeList465, ltCodeList466, ltCodeList467, ltCodeList468, ltCodeList469,
    ltCodeList470, ltCodeList471, ltCodeList472, ltCodeList473, ltCodeList474, ltCodeList475, ltCodeList476,
    ltCodeList477, ltCodeList478, ltCodeList479, ltCodeList480, ltCodeList481, ltCodeList482, ltCodeList483,
    ltCodeList484, ltCodeList485, ltCodeList486, ltCodeList487, ltCodeList488, ltCodeList489, ltCodeList490,
    ltCodeList491, ltCodeList492, ltCodeList493, ltCodeList494, ltCodeList495, ltCodeList496, ltCodeList497,
    ltCodeList498, ltCodeList499, ltCodeList500, ltCodeList501, ltCodeList502, ltCodeList503, ltCodeList504,
    ltCodeList505, ltCodeList506, ltCodeList507, ltCodeList508, ltCodeList509, ltCodeList510, ltCodeList511,
    ltCodeList512, ltCodeList513, ltCodeList514, ltCodeList515, ltCodeList516, ltCodeList517, ltCodeList518,
    ltCodeList519, ltCodeList520, ltCodeList521, ltCodeList522, ltCodeList523, ltCodeList524, ltCodeList525,
    ltCodeList526, ltCodeList527, ltCodeList528, ltCodeList529, ltCodeList530, ltCodeList531, ltCodeList532,
    ltCodeList533, ltCodeList534, ltCodeList535, ltCodeList536, ltCodeList537, ltCodeList538, ltCodeList539,
    ltCodeList540, ltCodeList541, ltCodeList542, ltCodeList543, ltCodeList544, ltCodeList545, ltCodeList546,
    ltCodeList547, ltCodeList548, ltCodeList549, ltCodeList550, ltCodeList551, ltCodeList552, ltCodeList553,
    ltCodeList554, ltCodeList555, ltCodeList556, ltCodeList557, ltCodeList558, ltCodeList559, ltCodeList560,
    ltCodeList561, ltCodeList562, ltCodeList563, ltCodeList564, ltCodeList565, ltCodeList566, ltCodeList567,
    ltCodeList568, ltCodeList569, ltCodeList570, ltCodeList571, ltCodeList572, ltCodeList573, ltCodeList574,
    ltCodeList575, ltCodeList576, ltCodeList577, ltCodeList578, ltCodeList579, ltCodeList580, ltCodeList581,
    ltCodeList582, ltCodeList583, ltCodeList584, ltCodeList585, ltCodeList586, ltCodeList587, ltCodeList588,
    ltCodeList589, ltCodeList590, ltCodeList591, ltCodeList592, ltCodeList593, ltCodeList594, ltCodeList595,
    ltCodeList596, ltCodeList597, ltCodeList598, ltCodeList599, ltCodeList600, ltCodeList601, ltCodeList602,
    ltCodeList603, ltCodeList604, ltCodeList605, ltCodeList606, ltCodeList607, ltCodeList608, ltCodeList609,
    ltCodeList610, ltCodeList611, ltCodeList612, ltCodeList613, ltCodeList614, ltCodeList615, ltCodeList616,
    ltCodeList617, ltCodeList618, ltCodeList619, ltCodeList620, ltCodeList621, ltCodeList622, ltCodeList623,
    ltCodeList624, ltCodeList625, ltCodeList626, ltCodeList627, ltCodeList628, ltCodeList629, ltCodeList630,
};
// clang-format on

inline constexpr int LookupTypeCount = int(TnvLookupType::ltCodeList630) + 1;

/// The enumerator's name, which is also the name of the type's data source.
QString LookupTypeName(TnvLookupType type);

/// Gives each of those names that has no data source an empty one. The first use of the code lists does this.
void RegisterLookupTypeDataSources();

} // namespace korvale
