#include "text/statements.h"

// Statement n and n + 36 share a sub-scale; the trailing comments record
// which one so the two wordings can be kept in step when edited.
namespace tav::text {

// English
const char *const kEnglishStatements[73] = {
    "", // unused
    " I control my own destiny", // 1 Purpose / Independence
    " I like to organise people to get a job done", // 2 Purpose / Managing Staff
    " I keep a positive attitude towards my work", // 3 Purpose / Attitude
    " I know clearly what is expected of me in my tasks", // 4 Purpose / Task Expectation
    " I like to be the one who makes the final decision", // 5 Purpose / Make Decision
    " I like to coach others so they can do their work well", // 6 Purpose / Guidance
    " I have a sense of readiness for inquiry", // 7 Learning / Inquisitiveness
    " I like to keep up with the latest ideas and methods", // 8 Learning / Leading Edge
    " I enjoy work that lets me be creative and imaginative", // 9 Learning / Creative
    " I like to investigate a topic thoroughly to find answers", // 10 Learning / Research
    " I want to master the skills needed in my work", // 11 Learning / Mastery
    " I give full attention to the task at hand", // 12 Learning / Focus
    " I work towards achieving my task goals", // 13 Aptitude / Achievement
    " I keep a good balance between work and personal life", // 14 Aptitude / Balance
    " I like to analyse problems step by step", // 15 Aptitude / Analytical
    " I like work that challenges my abilities", // 16 Aptitude / Challenge
    " I like to compete with others to be the best", // 17 Aptitude / Competition
    " I adjust easily to changes at work", // 18 Aptitude / Adaptability
    " I care for my co-workers", // 19 Teamwork / Compassionate
    " I like to control other people", // 20 Teamwork / Power
    " I give support to my team members", // 21 Teamwork / Support
    " I like doing things by myself without much contact with other people", // 22 Teamwork / Work Alone
    " I like to help other people", // 23 Teamwork / Helping Others
    " I want to feel accepted as part of a group", // 24 Teamwork / Affiliation
    " I stand for my beliefs", // 25 Ethical meaning / Integrity
    " I am sincere in everything I do", // 26 Ethical meaning / Honesty
    " I can be trusted to keep my promises", // 27 Ethical meaning / Trustworthiness
    " I do what is morally right in my work", // 28 Ethical meaning / Moral Fulfillment
    " I believe in strict non disclosure of confidential work procedures ", // 29 Ethical meaning / Confidentiality
    " I treat everyone fairly", // 30 Ethical meaning / Fairness
    " I care and trust other people", // 31 Relationship / Respect
    " I want a position that others look up to", // 32 Relationship / Status
    " I value the friendships I make with others", // 33 Relationship / Friendship
    " I can persuade others to accept my views", // 34 Relationship / Influence
    " I get along well with people of different backgrounds", // 35 Relationship / Co-Exist
    " I understand how other people feel", // 36 Relationship / Empathy
    " I determine my own direction in life", // 37 Purpose / Independence
    " I enjoy being in charge of a team", // 38 Purpose / Managing Staff
    " I am willing to do any task I am given", // 39 Purpose / Attitude
    " I like to have clear targets set for my work", // 40 Purpose / Task Expectation
    " I am able to decide quickly when needed", // 41 Purpose / Make Decision
    " I enjoy guiding others to reach their goals", // 42 Purpose / Guidance
    " I like to ask questions to find out how things work", // 43 Learning / Inquisitiveness
    " I like to be the first to try new ways of working", // 44 Learning / Leading Edge
    " I can do work that require talent as well as imagination", // 45 Learning / Creative
    " I enjoy gathering facts and information for my work", // 46 Learning / Research
    " I keep practising until I become an expert in my field", // 47 Learning / Mastery
    " I stay focused on my work until it is done", // 48 Learning / Focus
    " I am driven to reach the targets I set for myself", // 49 Aptitude / Achievement
    " I make time for my family as well as my work", // 50 Aptitude / Balance
    " I think logically to work out the cause of a problem", // 51 Aptitude / Analytical
    " I enjoy taking on difficult tasks", // 52 Aptitude / Challenge
    " I work harder when I am competing against others", // 53 Aptitude / Competition
    " I can change the way I work when the situation changes", // 54 Aptitude / Adaptability
    " I am kind and considerate towards my colleagues", // 55 Teamwork / Compassionate
    " I control people to only follow my ways and ideas", // 56 Teamwork / Power
    " I support the decisions my team makes", // 57 Teamwork / Support
    " I work alone and have minimum contact with others", // 58 Teamwork / Work Alone
    " I am happy to lend a hand to anyone in need", // 59 Teamwork / Helping Others
    " I like to belong to a group that values me", // 60 Teamwork / Affiliation
    " I hold on to my principles even under pressure", // 61 Ethical meaning / Integrity
    " I speak honestly and sincerely to others", // 62 Ethical meaning / Honesty
    " I can be relied upon to do what I say", // 63 Ethical meaning / Trustworthiness
    " I feel satisfied when I act according to my conscience", // 64 Ethical meaning / Moral Fulfillment
    " I keep confidential information about my work to myself", // 65 Ethical meaning / Confidentiality
    " I give everyone the same chance without playing favourites", // 66 Ethical meaning / Fairness
    " I show respect to everyone I work with", // 67 Relationship / Respect
    " I like to be recognised for my rank and position", // 68 Relationship / Status
    " I stay loyal to my friends", // 69 Relationship / Friendship
    " My ideas often shape what my group decides", // 70 Relationship / Influence
    " I live in harmony with the people around me", // 71 Relationship / Co-Exist
    " I can put myself in other people's shoes", // 72 Relationship / Empathy
};

// Malay
const char *const kMalayStatements[73] = {
    "", // unused
    " Saya mengawal haluan masa hadapan saya", // 1 Purpose / Independence
    " Saya suka menyelaraskan kerja orang lain untuk menyiapkan sesuatu tugas", // 2 Purpose / Managing Staff
    " Saya mempunyai sikap positif terhadap kerja saya", // 3 Purpose / Attitude
    " Saya tahu dengan jelas apa yang diharapkan daripada saya dalam tugas saya", // 4 Purpose / Task Expectation
    " Saya suka menjadi orang yang membuat keputusan akhir", // 5 Purpose / Make Decision
    " Saya suka memberi tunjuk ajar kepada orang lain supaya mereka dapat bekerja dengan baik", // 6 Purpose / Guidance
    " Saya mempunyai kepakaran ke atas kesediaan membuat siasatan", // 7 Learning / Inquisitiveness
    " Saya suka mengikuti perkembangan idea dan kaedah terkini", // 8 Learning / Leading Edge
    " Saya suka kerja yang membolehkan saya menjadi kreatif dan berimaginasi", // 9 Learning / Creative
    " Saya suka menyiasat sesuatu topik dengan teliti untuk mencari jawapan", // 10 Learning / Research
    " Saya mahu menguasai kemahiran yang diperlukan dalam kerja saya", // 11 Learning / Mastery
    " Saya memberi sepenuh perhatian kepada tugas yang sedang dilakukan", // 12 Learning / Focus
    " Saya kerja ke arah mencapai matlamat saya", // 13 Aptitude / Achievement
    " Saya menjaga keseimbangan antara kerja dengan kehidupan peribadi", // 14 Aptitude / Balance
    " Saya suka menganalisis masalah langkah demi langkah", // 15 Aptitude / Analytical
    " Saya suka kerja yang mencabar kebolehan saya", // 16 Aptitude / Challenge
    " Saya suka bersaing dengan orang lain untuk menjadi yang terbaik", // 17 Aptitude / Competition
    " Saya mudah menyesuaikan diri dengan perubahan di tempat kerja", // 18 Aptitude / Adaptability
    " Saya ambil berat ke atas rakan sekerja saya", // 19 Teamwork / Compassionate
    " Saya suka mengawal orang lain", // 20 Teamwork / Power
    " Saya memberi sokongan kepada ahli pasukan saya", // 21 Teamwork / Support
    " Saya lakukan sesuatu secara sendiri tanpa kontak dengan orang lain", // 22 Teamwork / Work Alone
    " Saya suka menolong orang lain", // 23 Teamwork / Helping Others
    " Saya mahu berasa diterima sebagai sebahagian daripada kumpulan", // 24 Teamwork / Affiliation
    " Saya tetap dengan pendirian kepercayaan saya", // 25 Ethical meaning / Integrity
    " Saya ikhlas dalam setiap perkara yang saya lakukan", // 26 Ethical meaning / Honesty
    " Saya seorang yang boleh dipegang janjinya", // 27 Ethical meaning / Trustworthiness
    " Saya melakukan perkara yang betul dari segi moral dalam kerja saya", // 28 Ethical meaning / Moral Fulfillment
    " Saya menjaga secara tegas prosedur kerja yang sulit tidak diluahkan", // 29 Ethical meaning / Confidentiality
    " Saya melayan semua orang dengan adil", // 30 Ethical meaning / Fairness
    " Saya ambil peduli dan berperasaan jujur terhadap orang lain", // 31 Relationship / Respect
    " Saya mahukan kedudukan yang dipandang tinggi oleh orang lain", // 32 Relationship / Status
    " Saya menghargai persahabatan yang saya jalin dengan orang lain", // 33 Relationship / Friendship
    " Saya boleh meyakinkan orang lain untuk menerima pandangan saya", // 34 Relationship / Influence
    " Saya mudah bergaul dengan orang yang berlainan latar belakang", // 35 Relationship / Co-Exist
    " Saya memahami perasaan orang lain", // 36 Relationship / Empathy
    " Saya menentukan haluan hidup saya", // 37 Purpose / Independence
    " Saya seronok mengetuai sesuatu pasukan", // 38 Purpose / Managing Staff
    " Saya sanggup melakukan apa-apa tugas yang diberikan kepada saya", // 39 Purpose / Attitude
    " Saya suka sasaran kerja saya ditetapkan dengan jelas", // 40 Purpose / Task Expectation
    " Saya mampu membuat keputusan dengan cepat apabila perlu", // 41 Purpose / Make Decision
    " Saya seronok membimbing orang lain mencapai matlamat mereka", // 42 Purpose / Guidance
    " Saya suka bertanya untuk mengetahui bagaimana sesuatu berfungsi", // 43 Learning / Inquisitiveness
    " Saya suka menjadi orang pertama yang mencuba cara kerja yang baharu", // 44 Learning / Leading Edge
    " Saya boleh buat kerja yang memerlukan bakat serta imajinasi ", // 45 Learning / Creative
    " Saya seronok mengumpul fakta dan maklumat untuk kerja saya", // 46 Learning / Research
    " Saya terus berlatih sehingga menjadi pakar dalam bidang saya", // 47 Learning / Mastery
    " Saya kekal fokus pada kerja saya sehingga selesai", // 48 Learning / Focus
    " Saya berusaha gigih untuk mencapai sasaran yang saya tetapkan sendiri", // 49 Aptitude / Achievement
    " Saya memperuntukkan masa untuk keluarga dan juga untuk kerja saya", // 50 Aptitude / Balance
    " Saya berfikir secara logik untuk mencari punca sesuatu masalah", // 51 Aptitude / Analytical
    " Saya seronok melaksanakan tugas yang sukar", // 52 Aptitude / Challenge
    " Saya bekerja lebih keras apabila bersaing dengan orang lain", // 53 Aptitude / Competition
    " Saya boleh mengubah cara saya bekerja apabila keadaan berubah", // 54 Aptitude / Adaptability
    " Saya bersikap baik hati dan bertimbang rasa terhadap rakan sekerja", // 55 Teamwork / Compassionate
    " Saya mempengaruhi orang lain mengikuti idea dan cara saya sahaja", // 56 Teamwork / Power
    " Saya menyokong keputusan yang dibuat oleh pasukan saya", // 57 Teamwork / Support
    " Saya bekerja berseorangan dan kontak yang minima dengan orang lain", // 58 Teamwork / Work Alone
    " Saya gembira membantu sesiapa sahaja yang memerlukan", // 59 Teamwork / Helping Others
    " Saya suka menjadi ahli kumpulan yang menghargai saya", // 60 Teamwork / Affiliation
    " Saya berpegang pada prinsip saya walaupun di bawah tekanan", // 61 Ethical meaning / Integrity
    " Saya bercakap dengan jujur dan ikhlas kepada orang lain", // 62 Ethical meaning / Honesty
    " Saya sentiasa mengotakan apa yang saya katakan", // 63 Ethical meaning / Trustworthiness
    " Saya berasa puas apabila bertindak mengikut hati nurani saya", // 64 Ethical meaning / Moral Fulfillment
    " Saya merahsiakan maklumat sulit tentang kerja saya", // 65 Ethical meaning / Confidentiality
    " Saya memberi peluang yang sama kepada semua orang tanpa pilih kasih", // 66 Ethical meaning / Fairness
    " Saya menghormati semua orang yang bekerja dengan saya", // 67 Relationship / Respect
    " Saya suka diiktiraf kerana pangkat dan kedudukan saya", // 68 Relationship / Status
    " Saya setia kepada kawan-kawan saya", // 69 Relationship / Friendship
    " Idea saya sering mempengaruhi keputusan kumpulan saya", // 70 Relationship / Influence
    " Saya hidup secara harmoni dengan orang di sekeliling saya", // 71 Relationship / Co-Exist
    " Saya dapat membayangkan diri saya berada di tempat orang lain", // 72 Relationship / Empathy
};

} // namespace tav::text
