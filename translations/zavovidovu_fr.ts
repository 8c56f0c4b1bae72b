<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Application is already running</source>
        <translation>Le programme est déjà ouvert</translation>
    </message>
    <message>
        <source>VX Zavovidovu cannot start: it found no folder where it may keep the lock file that lets only one copy of it run. Free some disk space, or make your runtime, cache or configuration folder writable, and start it again.</source>
        <translation>VX Zavovidovu ne peut pas démarrer&#xa0;: il ne trouve aucun dossier où garder le fichier de verrou qui empêche d’en lancer plusieurs copies. Libérez de l’espace disque ou rendez accessible en écriture votre dossier d’exécution, de cache ou de configuration, puis relancez-le.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Adventurous, Egoistic, Self-Confident, Energetic</source>
        <translation>Aventureux, Égocentrique, Sûr de lui, Énergique</translation>
    </message>
    <message>
        <source>Sorrel, Chestnut</source>
        <translation>Alezan clair, alezan</translation>
    </message>
    <message>
        <source>They have a small stature. They are usually active and fun horses. They are impatient about everything. They usually are very sensitive about how you deal with them and may not live for very long.</source>
        <translation>Les chevaux Bélier sont plutôt petits, en général vifs et amusants. Ils manquent de patience en tout. Très sensibles à la façon dont on les traite, ils ne vivent parfois pas très longtemps.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Dominating, Cautious, Harmonious, Rigid</source>
        <translation>Dominant, Prudent, Équilibré, Rigide</translation>
    </message>
    <message>
        <source>Chestnut, Chocolate</source>
        <translation>Alezan, alezan brûlé</translation>
    </message>
    <message>
        <source>They are usually small but well balanced. They are not highly energetic but can be very stubborn. They may also be short tempered sometimes. They need to be trained well in their childhood so that they perform to their capacity as adults. They may be cranky as they grow older.</source>
        <translation>Les chevaux Taureau sont souvent petits mais bien équilibrés. Pas très énergiques, ils peuvent en revanche être très têtus, et parfois prompts à s&apos;énerver. Ils ont besoin d&apos;une bonne éducation dès leur plus jeune âge pour donner toute leur mesure une fois adultes. En vieillissant, ils peuvent devenir grincheux.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Outgoing, Cheerful, Happy, Kind, Gentle</source>
        <translation>Sociable, Gai, Heureux, Gentil, Doux</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source>These horses will be tall, smart and energetic. They will be the kind of race horses you would like to have. But they may not be able to focus on one thing for long. They may suffer from respiratory infections.</source>
        <translation>Les chevaux Gémeaux sont grands, intelligents et pleins d&apos;énergie&#xa0;: le genre de cheval de course qu&apos;on rêve d&apos;avoir. Mais ils ont du mal à rester longtemps concentrés sur une même chose. Ils sont sujets aux infections respiratoires.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Sensitive, Intuitive, Moody, Cautious</source>
        <translation>Sensible, Intuitif, Lunatique, Prudent</translation>
    </message>
    <message>
        <source>Light Brown</source>
        <translation>Bai clair</translation>
    </message>
    <message>
        <source>These horses are easy to maintain. They are large and sturdy. They have glowing coats. They are very moody and good for field work. They may not have much speed. They may be colic.</source>
        <translation>Les chevaux Cancer sont faciles à entretenir, grands et robustes, avec une robe brillante. Très lunatiques, ils conviennent bien aux travaux des champs. La vitesse n&apos;est pas leur point fort. Ils peuvent être sujets aux coliques.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Flamboyant, Cheerful, Arrogant, Warm-Hearted, Generous, Confident</source>
        <translation>Flamboyant, Gai, Arrogant, Chaleureux, Généreux, Confiant</translation>
    </message>
    <message>
        <source>They look and behave like kings. There is something regal about these horses from their tail, hair, coats to their mane. They do not like to be handled on their head. They hate water and bathing. They get upset over small changes. They make good show horses. They have a good memory and can be well trained. They may suffer from back and heart problems.</source>
        <translation>Les chevaux Lion ont l&apos;allure et les manières d&apos;un roi&#xa0;: de la queue à la crinière en passant par la robe, tout chez eux est majestueux. Ils n&apos;aiment pas qu&apos;on leur touche la tête. Ils détestent l&apos;eau et le bain, et le moindre changement les contrarie. Ce sont de bons chevaux de spectacle&#xa0;; ils ont une bonne mémoire et se dressent bien. Ils peuvent souffrir du dos et du cœur.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Obsessive, Perfectionist, Clean, Placid. Nervous</source>
        <translation>Obsessionnel, Perfectionniste, Propre, Placide, Nerveux</translation>
    </message>
    <message>
        <source>The horse of this sign may be the complaining types. They may be shy and fearful. They run good in short bursts and can be handled well by experienced riders. They may have stomach related problems.</source>
        <translation>Les chevaux Vierge peuvent être du genre à se plaindre, timides et craintifs. Ils sont bons en courtes accélérations et se laissent bien mener par des cavaliers expérimentés. Ils peuvent avoir des problèmes d&apos;estomac.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Harmonious, Peaceful, Elegant, Beautiful</source>
        <translation>Harmonieux, Paisible, Élégant, Beau</translation>
    </message>
    <message>
        <source>They are loving and gentle horses. They are good with children and can be easily handled by beginners. They are gentle and will allow to be touched and pampered.</source>
        <translation>Les chevaux Balance sont affectueux et doux. Ils sont bons avec les enfants et faciles à mener, même pour les débutants. Ils se laissent volontiers caresser et chouchouter.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Brave, Enduring, Intense, Pushy</source>
        <translation>Courageux, Endurant, Intense, Envahissant</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Foncée</translation>
    </message>
    <message>
        <source>This horse is a stallion. They are usually shy. They are highly focused. They may be stubborn. They learn well when taught in childhood. They may suffer from stomach related problems.</source>
        <translation>Le cheval Scorpion a tout de l&apos;étalon. Il est souvent timide, très concentré et parfois têtu. Ce qu&apos;il apprend poulain, il le retient bien. Il peut avoir des problèmes d&apos;estomac.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Optimistic, Freedom, Loving, Adventurous, Happy</source>
        <translation>Optimiste, Épris de liberté, Aventureux, Heureux</translation>
    </message>
    <message>
        <source>These horses will be active and alert. They will not be easy to handle as they have a mind of their own. They will be energetic and love freedom. They have a short span of attention.</source>
        <translation>Les chevaux Sagittaire sont vifs et attentifs. Ils n&apos;en font qu&apos;à leur tête et ne sont donc pas faciles à mener. Pleins d&apos;énergie, ils aiment la liberté. Leur attention ne dure pas longtemps.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Practical, Hard Working, Materialistic, Detached, Dependable</source>
        <translation>Pratique, Travailleur, Matérialiste, Détaché, Fiable</translation>
    </message>
    <message>
        <source>Grey, Chestnut</source>
        <translation>Gris, alezan</translation>
    </message>
    <message>
        <source>These horses will be silly and childish as kids but mature into dependable adults. They may face some knee problem. They will perform well and work hard to please their masters.</source>
        <translation>Poulains, les chevaux Capricorne sont farceurs et puérils, mais deviennent des adultes fiables. Ils peuvent avoir quelques soucis de genoux. Ils donnent le meilleur d&apos;eux-mêmes et travaillent dur pour satisfaire leur maître.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Telepathic, Individualistic, Freedom Loving, Stubborn</source>
        <translation>Télépathe, Individualiste, Épris de liberté, Têtu</translation>
    </message>
    <message>
        <source>These horses are very difficult to control since they have a mind of their own. They may have some problems with their ankles. They love to spend time in the outdoors. They have a curious mind and can endure hard work.</source>
        <translation>Les chevaux Verseau n&apos;en font qu&apos;à leur tête et sont donc très difficiles à contrôler. Ils peuvent avoir des problèmes de boulets. Ils adorent vivre au grand air. Curieux, ils supportent bien les travaux durs.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Gentle, Intuitive, Loving</source>
        <translation>Doux, Intuitif, Affectueux</translation>
    </message>
    <message>
        <source>This horse will be lost in his own world. They usually have expressive eyes. They may face foot problems and will not be good learners. They make good riding horses for children. They need to trust their rider completely before performing well for him.</source>
        <translation>Le cheval Poissons vit dans son monde et a souvent un regard très expressif. Il peut avoir des problèmes de pieds et n&apos;apprend pas facilement. C&apos;est un bon cheval de selle pour les enfants. Il lui faut une confiance totale en son cavalier avant de donner le meilleur de lui-même.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Window system plugin to use (xcb, wayland, offscreen, ...).</source>
        <translation>Module de système de fenêtrage à utiliser (xcb, wayland, offscreen, ...).</translation>
    </message>
    <message>
        <source>Folder of the window system plugins.</source>
        <translation>Dossier des modules de système de fenêtrage.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Thème de la plateforme.</translation>
    </message>
    <message>
        <source>Additional plugin to load; can be given more than once.</source>
        <translation>Module supplémentaire à charger&#xa0;; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>Widget style (fusion, windows, ...).</source>
        <translation>Style des éléments graphiques (fusion, windows, ...).</translation>
    </message>
    <message>
        <source>Style sheet file applied to every window.</source>
        <translation>Feuille de style appliquée à chaque fenêtre.</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispose les fenêtres de droite à gauche.</translation>
    </message>
    <message>
        <source>Geometry of the first window, as in 640x480+10+10.</source>
        <translation>Géométrie de la première fenêtre, par exemple 640x480+10+10.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Icône de fenêtre par défaut.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Titre de la première fenêtre.</translation>
    </message>
    <message>
        <source>Restores the program from an earlier desktop session.</source>
        <translation>Restaure le programme d’une session de bureau précédente.</translation>
    </message>
    <message>
        <source>Reports the number of widgets left at the end.</source>
        <translation>Indique à la fin le nombre d’éléments graphiques restants.</translation>
    </message>
    <message>
        <source>Loads Qt&apos;s testability library.</source>
        <translation>Charge la bibliothèque de testabilité de Qt.</translation>
    </message>
    <message>
        <source>Options for Qt&apos;s QML debugger.</source>
        <translation>Options du débogueur QML de Qt.</translation>
    </message>
    <message>
        <source>X11: display to use instead of $DISPLAY.</source>
        <translation>X11&#xa0;: affichage à utiliser au lieu de $DISPLAY.</translation>
    </message>
    <message>
        <source>X11: instance name of the windows.</source>
        <translation>X11&#xa0;: nom d’instance des fenêtres.</translation>
    </message>
    <message>
        <source>X11: visual to use.</source>
        <translation>X11&#xa0;: visuel à utiliser.</translation>
    </message>
    <message>
        <source>X11: never grab the mouse.</source>
        <translation>X11&#xa0;: ne jamais capturer la souris.</translation>
    </message>
    <message>
        <source>X11: grab the mouse even under a debugger.</source>
        <translation>X11&#xa0;: capturer la souris même sous un débogueur.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowgeometry.</source>
        <translation>X11&#xa0;: comme --qwindowgeometry.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowicon.</source>
        <translation>X11&#xa0;: comme --qwindowicon.</translation>
    </message>
    <message>
        <source>X11: same as --qwindowtitle.</source>
        <translation>X11&#xa0;: comme --qwindowtitle.</translation>
    </message>
    <message>
        <source>Tells a horse&apos;s Western sun sign from its birth date.</source>
        <translation>Donne le signe solaire occidental d’un cheval d’après sa date de naissance.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d’écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>FrmDisplay</name>
    <message>
        <source>My Horse&apos;s Sun Sign is %1. Color: %2</source>
        <translation>Signe de mon cheval&#xa0;: %1. Robe&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FrmMain</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Please Enter Your Horse&apos;s Name !</source>
        <translation>Veuillez saisir le nom de votre cheval&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez vérifier le jour et le mois&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez choisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter only Letters</source>
        <translation>Veuillez ne saisir que des lettres</translation>
    </message>
</context>
<context>
    <name>FrmNagScreen2</name>
    <message>
        <source>Rozizez Softwares, such as this can be created and maintained only with your support. The best way to support Ruridez is to visit Ruridez regularly and take part in the discussions and other activities on the board.</source>
        <translation>Les logiciels Rozizez comme celui-ci n&apos;existent que grâce à votre soutien. La meilleure façon d&apos;aider Ruridez&#xa0;: venir souvent et participer aux discussions du forum.</translation>
    </message>
    <message>
        <source>Visit Ruridez regularly. Support Ruridez by taking part in the discussions and other activities. These softwares cannot be supported and maintained, without you regularly visiting Ruridez</source>
        <translation>Passez souvent sur Ruridez et participez aux discussions. Sans vos visites, nous ne pourrions pas entretenir ni faire évoluer ces logiciels.</translation>
    </message>
    <message>
        <source>Ruridez is a FREE online discussion forum for all things rozizez. To help Ruridez develop and maintain this software visit Ruridez regularly.</source>
        <translation>Ruridez est un forum GRATUIT consacré à tout ce qui touche au rozizez. Pour nous aider à faire vivre ce logiciel, venez souvent sur Ruridez.</translation>
    </message>
    <message>
        <source>Ruridez needs your help. All you need to do is visit Ruridez regularly and take part in the various discussions and activites to help us maintain and develop more Rozizez Softwares.</source>
        <translation>Ruridez a besoin de vous. Il suffit de passer souvent et de participer aux discussions&#xa0;: vous nous aidez ainsi à créer d&apos;autres logiciels Rozizez.</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d&apos;espace</translation>
    </message>
    <message>
        <source>Your browser could not be opened with this recommendation. If your message is very long, please shorten it and try again.</source>
        <translation>Votre navigateur n’a pas pu être ouvert avec cette recommandation. Si votre message est très long, veuillez le raccourcir et réessayer.</translation>
    </message>
    <message>
        <source>The closing screen of VX Zavovidovu. Exit ends the program; the form below refers a friend.</source>
        <translation>L’écran de fermeture de VX Zavovidovu. Quitter ferme le programme&#xa0;; le formulaire ci-dessous le recommande à un ami.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une nouvelle version de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>VX Zavovidovu generates the sun sign of your horse based on his or her date of birth. This sign gives you information about the horse&apos;s temperament and personality based on sun signs.</source>
        <translation>VX Zavovidovu trouve le signe solaire de votre cheval d&apos;après sa date de naissance. Ce signe vous renseigne sur son tempérament et sa personnalité.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Visitez </translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Travaillez de chez vous&#xa0;: lancez votre activité sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement à vos couleurs.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmDisplay</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>Le forum rozizez le plus populaire du Web. Cliquez ici pour visiter Ruridez.</translation>
    </message>
    <message>
        <source>VX Zavovidovu Result</source>
        <translation>VX Zavovidovu – Résultat</translation>
    </message>
    <message>
        <source>My Horse&apos;s Sun Sign is</source>
        <translation>Signe de mon cheval&#xa0;:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Robe</translation>
    </message>
    <message>
        <source>Key Words</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>More about the Sign</source>
        <translation>Plus sur le signe</translation>
    </message>
    <message>
        <source>More about the sign</source>
        <translation>Plus sur le signe</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Ce logiciel à vos couleurs&#xa0;: fidélisez vos visiteurs. Le nom et le lien de votre site ici. Voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travaillez de chez vous&#xa0;: lancez votre activité sur Internet et gagnez de l&apos;argent. Ce logiciel entièrement à vos couleurs&#xa0;: cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>The Most Popular Online Rozizez Discussion Forum. Click Here To Visit Ruridez Now.</source>
        <translation>Le forum rozizez le plus populaire du Web. Cliquez ici pour visiter Ruridez.</translation>
    </message>
    <message>
        <source>Is your horse a Leo or a Capricorn? Does he like to stroll or ride fast like the wind? Know more about the attributes of your horse based on sun signs.</source>
        <translation>Votre cheval est-il Lion ou Capricorne&#xa0;? Aime-t-il flâner ou filer comme le vent&#xa0;? Découvrez son caractère d&apos;après son signe solaire.</translation>
    </message>
    <message>
        <source>Just input your horse&apos;s name and date of birth and generate your Zavovidovu reading !</source>
        <translation>Entrez le nom et la date de naissance de votre cheval et obtenez sa lecture Zavovidovu&#xa0;!</translation>
    </message>
    <message>
        <source>Input Required Details</source>
        <translation>Votre cheval</translation>
    </message>
    <message>
        <source>Enter Your Horse&apos;s Name</source>
        <translation>Nom de votre cheval</translation>
    </message>
    <message>
        <source>Horse&apos;s name</source>
        <translation>Nom du cheval</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Né le</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Get My Horse&apos;s Sun Sign</source>
        <translation>Trouver le signe de mon cheval</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Ce logiciel à vos couleurs&#xa0;: fidélisez vos visiteurs. Le nom et le lien de votre site ici. Voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus sur le co-branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Travaillez de chez vous&#xa0;: lancez votre activité sur Internet et gagnez de l&apos;argent. Ce logiciel entièrement à vos couleurs&#xa0;: cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Gagner de l&apos;argent en ligne</translation>
    </message>
</context>
<context>
    <name>frmNagScreen2</name>
    <message>
        <source>VX Zavovidovu v1.0</source>
        <translation>VX Zavovidovu v1.0</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Click Here To Visit Ruridez Now</source>
        <translation>Cliquez ici pour visiter Ruridez</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recommander maintenant</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Download Rozizez Softwares</source>
        <translation>Logiciels Rozizez</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely be interested in our other Rozizez Softwares. From a single software, we have now grown to become the world’s largest resource of rozizez softwares. Be it astrology, psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide choice depending on their interests.                                                             All the programs in the Rozizez Softwares suite are simple and easy to use. They are not only fun to use but also very informative. Try them out today and share your experience with your friends and family. </source>
        <translation>Vous avez aimé ce logiciel&#xa0;? Nos autres logiciels Rozizez vous plairont aussi. Parti d&apos;un seul programme, Rozizez est devenu la plus grande collection de logiciels rozizez au monde&#xa0;: astrologie, voyance, tarot, numérologie ou ésotérisme, il y en a pour tous les goûts.
Tous nos logiciels sont simples, amusants et instructifs. Essayez-les dès aujourd&apos;hui et parlez-en à vos proches.</translation>
    </message>
    <message>
        <source>Click Here To Visit Rozizez Softwares</source>
        <translation>Cliquez ici&#xa0;: logiciels Rozizez</translation>
    </message>
</context>
</TS>
